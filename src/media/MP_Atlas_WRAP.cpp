#include "media/MP_Atlas_WRAP.h"

#include "engine/CCConfiguration.h"
#include "engine/CCTexture2D.h"
#include "engine/CCTextureCache.h"
#include "engine/GLState.h"
#include "platform/MagicParticles.h"

#include <GL/gl.h>

#include <vector>

namespace mp_atlas_detail {

uint32_t nextPowerOfTwo(uint32_t v)
{
    uint32_t p = 1;
    while (p < v && p < (1u << 30))
        p <<= 1;
    return p;
}

} // namespace mp_atlas_detail

MP_Atlas_WRAP::MP_Atlas_WRAP(int32_t width, int32_t height, const std::string& file)
    : MP_Atlas(width, height, file)
{
    const int32_t previous = cocos2d::GLState::instance().boundTexture;
    if (!file.empty()) {
        path = "static/data/particles/" + file;
        texture = cocos2d::CCTextureCache::sharedTextureCache()->textureForKey(path);
    } else if (width > 0 && height > 0 && cocos2d::hasGLContext()) {
        uint32_t w = uint32_t(width);
        uint32_t h = uint32_t(height);
        if (!cocos2d::CCConfiguration::sharedConfiguration()->supportsNPOT()) {
            w = mp_atlas_detail::nextPowerOfTwo(w);
            h = mp_atlas_detail::nextPowerOfTwo(h);
        }
        auto t = std::make_shared<cocos2d::CCTexture2D>();
        if (t->initWithData(nullptr, cocos2d::TexturePixelFormat::RGBA8888, w, h,
                            cocos2d::CCSize(float(width), float(height))))
            texture = t;
    }
    if (previous >= 0)
        cocos2d::bindTexture2D(previous);
}

MP_Atlas_WRAP::~MP_Atlas_WRAP() = default;

void MP_Atlas_WRAP::destroy()
{
    texture.reset();
}

uint32_t MP_Atlas_WRAP::glName() const
{
    return texture ? texture->getName() : textureName;
}

bool MP_Atlas_WRAP::upload(int32_t x, int32_t y, int32_t w, int32_t h, const uint8_t* pixels, uint64_t length)
{
    if (!texture || !cocos2d::hasGLContext() || w <= 0 || h <= 0 || x < 0 || y < 0 ||
        int64_t(x) + w > int64_t(texture->getPixelsWide()) || int64_t(y) + h > int64_t(texture->getPixelsHigh()))
        return false;
    const uint64_t needed = uint64_t(w) * uint64_t(h) * 4;
    std::vector<uint8_t> zeros;
    if (!pixels) {
        zeros.assign(needed, 0);
        pixels = zeros.data();
    } else if (length < needed) {
        return false;
    }
    const int32_t previous = cocos2d::GLState::instance().boundTexture;
    cocos2d::bindTexture2D(int32_t(texture->getName()));
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    if (previous >= 0)
        cocos2d::bindTexture2D(previous);
    return true;
}

void MP_Atlas_WRAP::loadTexture(const MAGIC_CHANGE_ATLAS& change)
{
    wrapS = -1;
    wrapT = -1;
    if (change.data)
        upload(change.x, change.y, change.width, change.height, change.data, change.length);
}

void MP_Atlas_WRAP::cleanRectangle(const MAGIC_CHANGE_ATLAS& change)
{
    wrapS = -1;
    wrapT = -1;
    upload(change.x, change.y, change.width, change.height, nullptr, 0);
}
