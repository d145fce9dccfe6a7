#include "engine/CCTexturePVR.h"

#include "engine/CCFileUtils.h"
#include "engine/CompressedData.h"
#include "engine/FrameDigest.h"
#include "engine/GLState.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace cocos2d {

namespace texture_pvr_detail {

struct FormatRow {
    uint32_t pvrType;
    GLenum format;
    GLenum type;
    uint32_t bitsPerPixel;
    TexturePixelFormat pixelFormat;
};

// The only layouts accepted: uncompressed, and taken by GL as stored.
const FormatRow kFormats[CCTexturePVR::kNoFormat] = {
    {0x10, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, 16, TexturePixelFormat::RGBA4444},
    {0x11, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1, 16, TexturePixelFormat::RGB5A1},
    {0x12, GL_RGBA, GL_UNSIGNED_BYTE, 32, TexturePixelFormat::RGBA8888},
    {0x13, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 16, TexturePixelFormat::RGB565},
    {0x1B, GL_ALPHA, GL_UNSIGNED_BYTE, 8, TexturePixelFormat::A8},
};

uint32_t le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

bool powerOfTwo(uint32_t v) { return v != 0 && (v & (v - 1)) == 0; }

} // namespace texture_pvr_detail

CCTexturePVR::~CCTexturePVR()
{
    if (name_ != 0 && !keepsName_) {
        const GLuint name = name_;
        glDeleteTextures(1, &name);
        bindTexture2D(0);
    }
}

bool CCTexturePVR::unpackData(const uint8_t* data, uint64_t length)
{
    namespace tp = texture_pvr_detail;
    if (!data || length < kHeaderSize || std::memcmp(data + 44, "PVR!", 4) != 0)
        return false;
    const uint32_t width = tp::le32(data + 8);
    const uint32_t height = tp::le32(data + 4);
    const uint32_t type = tp::le32(data + 16) & 0xFF;
    const uint32_t dataLength = tp::le32(data + 20);
    const uint32_t alphaMask = tp::le32(data + 40);
    // A zero side passes the usual bit test but is no texture at all.
    if (!tp::powerOfTwo(width) || !tp::powerOfTwo(height))
        return false;
    uint32_t row = 0;
    while (row < kNoFormat && tp::kFormats[row].pvrType != type)
        ++row;
    if (row == kNoFormat) {
        formatIndex_ = kNoFormat;
        return false;
    }
    if (uint64_t(dataLength) > length - kHeaderSize)
        return false;

    // The levels, computed before anything is stored so that a refused file
    // leaves the object as it was. Sizes stay within the data length, so the
    // arithmetic cannot overflow even for sides of 2^31.
    Level levels[kMaxLevels];
    uint32_t count = 0;
    const uint64_t bytesPerPixel = tp::kFormats[row].bitsPerPixel / 8;
    uint64_t offset = 0;
    uint64_t w = width, h = height;
    while (offset < dataLength) {
        if (count == kMaxLevels)
            return false; // more data than a full chain of 16 levels holds
        const uint64_t remaining = dataLength - offset;
        const uint64_t sw = std::max<uint64_t>(w, 2), sh = std::max<uint64_t>(h, 2);
        uint64_t size = remaining;
        if (sw <= remaining && sh <= remaining && sw * sh <= remaining)
            size = std::min(sw * sh * bytesPerPixel, remaining);
        levels[count].data = data + kHeaderSize + offset;
        levels[count].length = uint32_t(size);
        ++count;
        offset += size;
        w = std::max<uint64_t>(w / 2, 1);
        h = std::max<uint64_t>(h / 2, 1);
    }

    formatIndex_ = row;
    levelCount_ = count;
    std::copy(levels, levels + count, levels_);
    width_ = width;
    height_ = height;
    hasAlpha_ = alphaMask != 0;
    pixelFormat_ = tp::kFormats[row].pixelFormat;
    return true;
}

void CCTexturePVR::createGLTexture()
{
    namespace tp = texture_pvr_detail;
    if (levelCount_ == 0 || formatIndex_ >= kNoFormat)
        return;
    if (name_ != 0) {
        const GLuint old = name_;
        glDeleteTextures(1, &old);
        bindTexture2D(0);
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    name_ = name;
    bindTexture2D(int32_t(name_));
    // Levels one pixel wide have rows of one or two bytes: with GL's default
    // row alignment of 4 the driver would read past the level.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const tp::FormatRow& f = tp::kFormats[formatIndex_];
    uint64_t w = width_, h = height_;
    for (uint32_t i = 0; i < levelCount_; ++i) {
        // A level cut short by the data length would make GL read beyond the
        // buffer: the chain stops before it.
        if (uint64_t(levels_[i].length) < w * h * (f.bitsPerPixel / 8))
            break;
        glTexImage2D(GL_TEXTURE_2D, GLint(i), GLint(f.format), GLsizei(w), GLsizei(h), 0, f.format, f.type,
                     levels_[i].data);
        framedigest::markContentChanged();
        w = std::max<uint64_t>(w / 2, 1);
        h = std::max<uint64_t>(h / 2, 1);
    }
}

CCDataPtr readPVRFile(const std::string& fullPath)
{
    std::string lower = fullPath;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });

    if (lower.find(".ccz") != std::string::npos) {
        uint64_t size = 0;
        std::unique_ptr<uint8_t[]> file(getFileData(fullPath.c_str(), "rb", &size));
        if (!file || size > 0x7FFFFFFF)
            return nullptr;
        unsigned char* unwrapped = nullptr;
        const int32_t n = inflateCCZ(file.get(), int32_t(size), &unwrapped);
        if (n < 1)
            return nullptr;
        return std::make_shared<CCData>(CCData::Malloc, unwrapped, uint64_t(n));
    }

    if (lower.find(".gz") != std::string::npos) {
        gzFile f = gzopen(fullPath.c_str(), "rb");
        if (!f)
            return nullptr;
        size_t request = 512 * 1024;
        size_t capacity = request;
        size_t total = 0;
        uint8_t* buffer = static_cast<uint8_t*>(std::malloc(capacity));
        bool ok = buffer != nullptr;
        while (ok) {
            const int got = gzread(f, buffer + total, unsigned(request));
            if (got < 0) {
                ok = false;
                break;
            }
            total += size_t(got);
            if (got == 0 || size_t(got) < request)
                break;
            request *= 2;
            // Downloads can carry gzip bombs: the expanded file is bounded
            // like every other compressed resource.
            if (capacity + request > kMaxInflatedSize) {
                ok = false;
                break;
            }
            uint8_t* grown = static_cast<uint8_t*>(std::realloc(buffer, capacity + request));
            if (!grown) {
                ok = false;
                break;
            }
            buffer = grown;
            capacity += request;
        }
        gzclose(f);
        if (!ok) {
            std::free(buffer);
            return nullptr;
        }
        return std::make_shared<CCData>(CCData::Malloc, buffer, uint64_t(total));
    }

    uint64_t size = 0;
    uint8_t* bytes = getFileData(fullPath.c_str(), "rb", &size);
    if (!bytes)
        return nullptr;
    return std::make_shared<CCData>(CCData::NewArray, bytes, size);
}

} // namespace cocos2d
