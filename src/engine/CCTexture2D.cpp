#include "engine/CCTexture2D.h"

#include "engine/CCConfiguration.h"
#include "engine/CCImage.h"
#include "engine/CCTexturePVR.h"
#include "engine/CompressedData.h"
#include "engine/FrameDigest.h"
#include "engine/GLState.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace cocos2d {

namespace texture2d_detail {

bool haveOverride = false;
TextureLimits overridden;

struct Upload {
    GLenum format;
    GLenum type;
};

bool uploadOf(TexturePixelFormat format, Upload& out)
{
    switch (format) {
    case TexturePixelFormat::RGBA8888: out = {GL_RGBA, GL_UNSIGNED_BYTE}; return true;
    case TexturePixelFormat::RGB888: out = {GL_RGB, GL_UNSIGNED_BYTE}; return true;
    case TexturePixelFormat::RGB565: out = {GL_RGB, GL_UNSIGNED_SHORT_5_6_5}; return true;
    case TexturePixelFormat::A8: out = {GL_ALPHA, GL_UNSIGNED_BYTE}; return true;
    case TexturePixelFormat::RGBA4444: out = {GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4}; return true;
    case TexturePixelFormat::RGB5A1: out = {GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1}; return true;
    default: return false;
    }
}

uint64_t nextPowerOfTwo(uint64_t v)
{
    uint64_t p = 1;
    while (p < v)
        p <<= 1;
    return p;
}

} // namespace texture2d_detail

uint32_t bytesPerPixel(TexturePixelFormat format)
{
    switch (format) {
    case TexturePixelFormat::RGBA8888: return 4;
    case TexturePixelFormat::RGB888: return 3;
    case TexturePixelFormat::RGB565:
    case TexturePixelFormat::RGBA4444:
    case TexturePixelFormat::RGB5A1: return 2;
    case TexturePixelFormat::A8: return 1;
    default: return 0;
    }
}

TextureLimits textureLimits()
{
    if (texture2d_detail::haveOverride)
        return texture2d_detail::overridden;
    TextureLimits limits;
    if (auto config = CCConfiguration::sharedConfiguration()) {
        limits.maxTextureSize = config->getMaxTextureSize();
        limits.supportsNPOT = config->supportsNPOT();
    }
    return limits;
}

void overrideTextureLimits(const TextureLimits* limits)
{
    texture2d_detail::haveOverride = limits != nullptr;
    if (limits)
        texture2d_detail::overridden = *limits;
}

CCTexture2D::~CCTexture2D()
{
    if (name_ != 0 && hasGLContext()) {
        const GLuint name = name_;
        glDeleteTextures(1, &name);
        bindTexture2D(0);
    }
}

bool CCTexture2D::initWithData(const void* pixels, TexturePixelFormat format, uint32_t pixelsWide,
                               uint32_t pixelsHigh, const CCSize& contentSize)
{
    return upload(pixels, format, pixelsWide, pixelsHigh, contentSize, false);
}

bool CCTexture2D::upload(const void* pixels, TexturePixelFormat format, uint32_t pixelsWide, uint32_t pixelsHigh,
                         const CCSize& contentSize, bool keepName)
{
    texture2d_detail::Upload upload;
    if (!texture2d_detail::uploadOf(format, upload))
        return false;
    glGetError();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool reuse = keepName && name_ != 0;
    GLuint name = reuse ? GLuint(name_) : 0;
    if (!reuse)
        glGenTextures(1, &name);
    name_ = name;
    bindTexture2D(int32_t(name_));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(upload.format), GLsizei(pixelsWide), GLsizei(pixelsHigh), 0, upload.format,
                 upload.type, pixels);
    framedigest::markContentChanged();
    if (glGetError() != GL_NO_ERROR) {
        // A refused upload leaves a kept texture as it was.
        if (!reuse) {
            glDeleteTextures(1, &name);
            bindTexture2D(0);
            name_ = 0;
        }
        return false;
    }
    if (name_ == 0)
        return false;
    contentSize_ = contentSize;
    pixelsWide_ = pixelsWide;
    pixelsHigh_ = pixelsHigh;
    pixelFormat_ = format;
    maxS_ = pixelsWide ? contentSize.width / float(pixelsWide) : 0.0f;
    maxT_ = pixelsHigh ? contentSize.height / float(pixelsHigh) : 0.0f;
    return true;
}

bool CCTexture2D::initWithImage(const std::shared_ptr<CCImage>& image) { return uploadImage(image, false); }

bool CCTexture2D::reloadFromImage(const std::shared_ptr<CCImage>& image) { return uploadImage(image, true); }

bool CCTexture2D::uploadImage(const std::shared_ptr<CCImage>& image, bool keepName)
{
    if (!image)
        return false;
    const TextureLimits limits = textureLimits();
    const uint64_t imageWide = uint64_t(image->getWidth() > 0 ? image->getWidth() : 0);
    const uint64_t imageHigh = uint64_t(image->getHeight() > 0 ? image->getHeight() : 0);
    uint64_t wide = imageWide, high = imageHigh;
    if (!limits.supportsNPOT) {
        wide = texture2d_detail::nextPowerOfTwo(wide);
        high = texture2d_detail::nextPowerOfTwo(high);
    }
    if (uint64_t(limits.maxTextureSize < 0 ? 0 : limits.maxTextureSize) < wide ||
        uint64_t(limits.maxTextureSize < 0 ? 0 : limits.maxTextureSize) < high)
        return false;
    if (!image->getData() || image->getBitsPerComponent() != 8 || imageWide == 0 || imageHigh == 0)
        return false;

    const CCSize content{float(imageWide), float(imageHigh)};
    const bool alpha = image->hasAlpha();
    const TexturePixelFormat format = alpha ? TexturePixelFormat::RGBA8888 : TexturePixelFormat::RGB888;
    const uint64_t bpp = alpha ? 4 : 3;
    if (wide == imageWide && high == imageHigh)
        return upload(image->getData(), format, uint32_t(wide), uint32_t(high), content, keepName);

    // The picture goes to the corner where texture coordinates (0, 0) point;
    // the rest of the storage is transparent black.
    std::unique_ptr<uint8_t[]> padded(new (std::nothrow) uint8_t[wide * high * bpp]());
    if (!padded)
        return false;
    const uint8_t* src = image->getData();
    for (uint64_t y = 0; y < imageHigh; ++y)
        std::memcpy(padded.get() + y * wide * bpp, src + y * imageWide * bpp, size_t(imageWide * bpp));
    return upload(padded.get(), format, uint32_t(wide), uint32_t(high), content, keepName);
}

void CCTexture2D::fillFromPVR(CCTexturePVR& pvr)
{
    pvr.setKeepsName(true);
    name_ = pvr.getName();
    maxS_ = 1.0f;
    maxT_ = 1.0f;
    pixelsWide_ = pvr.getWidth();
    pixelsHigh_ = pvr.getHeight();
    contentSize_ = CCSize(float(pvr.getWidth()), float(pvr.getHeight()));
    premultipliedAlpha_ = false;
    pixelFormat_ = pvr.getFormat();
    bindTexture2D(int32_t(name_));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

bool CCTexture2D::loadPVR(const uint8_t* bytes, uint64_t length)
{
    CCTexturePVR pvr;
    if (!pvr.unpackData(bytes, length))
        return false;
    pvr.createGLTexture();
    fillFromPVR(pvr);
    return true;
}

bool CCTexture2D::initWithPVRData(const CCDataPtr& data)
{
    return data && loadPVR(data->bytes, data->size);
}

bool CCTexture2D::initWithPVRCCZData(const CCDataPtr& data)
{
    if (!data)
        return false;
    unsigned char* unwrapped = nullptr;
    const int32_t n = data->size <= 0x7FFFFFFF ? inflateCCZ(data->bytes, int32_t(data->size), &unwrapped) : -1;
    if (n > 0) {
        const bool ok = loadPVR(unwrapped, uint64_t(n));
        std::free(unwrapped);
        return ok;
    }
    // Not in a container: read as it is.
    return loadPVR(data->bytes, data->size);
}

bool CCTexture2D::initWithPVRGzipData(const CCDataPtr& data)
{
    if (!data)
        return false;
    unsigned char* inflated = nullptr;
    const uint32_t n = data->size <= 0x7FFFFFFF ? inflateMemory(data->bytes, int32_t(data->size), &inflated) : 0;
    if (n > 0) {
        std::unique_ptr<unsigned char[]> owner(inflated);
        return loadPVR(inflated, n);
    }
    return loadPVR(data->bytes, data->size);
}

} // namespace cocos2d
