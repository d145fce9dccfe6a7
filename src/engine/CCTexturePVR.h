#pragma once

#include "engine/CCData.h"
#include "engine/CCTexture2D.h"

#include <cstdint>
#include <string>

namespace cocos2d {

// A PVR (version 2 header) image in memory, parsed into its mip levels and
// uploaded as one GL texture. Only uncompressed layouts GL takes as they are
// stored are accepted. The levels point into the parsed buffer, which must
// outlive the upload.
class CCTexturePVR {
public:
    static constexpr uint32_t kHeaderSize = 52;
    // The level table's size; a header that needs more levels is refused.
    static constexpr uint32_t kMaxLevels = 16;
    static constexpr uint32_t kNoFormat = 5;

    CCTexturePVR() = default;
    virtual ~CCTexturePVR();
    CCTexturePVR(const CCTexturePVR&) = delete;
    CCTexturePVR& operator=(const CCTexturePVR&) = delete;

    bool unpackData(const uint8_t* data, uint64_t length);
    void createGLTexture();

    virtual uint32_t getName() const { return name_; }
    virtual uint32_t getWidth() const { return width_; }
    virtual uint32_t getHeight() const { return height_; }
    virtual TexturePixelFormat getFormat() const { return pixelFormat_; }
    virtual bool hasAlpha() const { return hasAlpha_; }
    virtual bool keepsName() const { return keepsName_; }
    virtual void setKeepsName(bool keep) { keepsName_ = keep; }

    uint32_t getFormatIndex() const { return formatIndex_; }
    uint32_t getLevelCount() const { return levelCount_; }
    uint32_t getLevelLength(uint32_t level) const { return level < levelCount_ ? levels_[level].length : 0; }
    const uint8_t* getLevelData(uint32_t level) const { return level < levelCount_ ? levels_[level].data : nullptr; }

private:
    struct Level {
        const uint8_t* data = nullptr;
        uint32_t length = 0;
    };

    uint32_t name_ = 0;
    uint32_t width_ = 0;
    uint32_t height_ = 0;
    TexturePixelFormat pixelFormat_ = TexturePixelFormat::None;
    bool hasAlpha_ = false;
    bool keepsName_ = false;
    uint32_t formatIndex_ = 0;
    uint32_t levelCount_ = 0;
    Level levels_[kMaxLevels];
};

// Reads a PVR file, unwrapped by its name (lower-cased): ".ccz" as a CCZ
// container, ".gz" through gzip, anything else as it is. Null on failure.
CCDataPtr readPVRFile(const std::string& fullPath);

} // namespace cocos2d
