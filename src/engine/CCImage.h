#pragma once

#include <cstdint>
#include <memory>

namespace cocos2d {

// A decoded bitmap in main memory: 8-bit RGB or RGBA, first row first, straight
// (not premultiplied) colours. Never touches GL; CCTexture2D uploads it.
class CCImage {
public:
    // initWithImageData formats.
    enum Format { kFormatJpg = 0, kFormatPng = 1, kFormatRawRGBA = 2 };

    // Images also arrive from downloads: a header may claim any size. Wider or
    // higher than this does not fit the 16-bit sizes; more pixels than
    // kMaxPixels is more than any GL texture can hold and is refused before
    // anything is allocated.
    static constexpr int32_t kMaxSide = 32767;
    static constexpr uint64_t kMaxPixels = uint64_t(16384) * 16384;

    CCImage() = default;
    virtual ~CCImage() = default;
    CCImage(const CCImage&) = delete;
    CCImage& operator=(const CCImage&) = delete;

    virtual int32_t getWidth() const { return width_; }
    virtual int32_t getHeight() const { return height_; }
    virtual int32_t getBitsPerComponent() const { return bitsPerComponent_; }

    bool hasAlpha() const { return hasAlpha_; }
    const uint8_t* getData() const { return data_.get(); }
    uint8_t* getData() { return data_.get(); }
    // Bytes of pixel data: width x height x (4 with alpha, else 3).
    uint64_t getDataSize() const;

    bool initWithPngData(const uint8_t* data, int32_t length);
    bool initWithJpgData(const uint8_t* data, int32_t length);
    // Decodes by format (JPEG, PNG or raw RGBA of width x height) and merges an
    // optional zlib/gzip alpha mask of one byte per pixel into RGB pixels.
    // After a failed decode the image stays empty.
    void initWithImageData(const uint8_t* data, int32_t length, const uint8_t* alpha, int32_t alphaLength,
                           int32_t format, int32_t width, int32_t height);

    // Decodes by format as initWithImageData does and, when the inflated
    // alpha data hold any bytes, makes the pixels RGBA with alpha taken from
    // them in row order (over as many pixels as both have). Colours stay
    // as decoded. False, with the image empty, when the decode fails.
    bool initWithJpgAndAlpha(const uint8_t* data, int32_t length, const uint8_t* alpha, int32_t alphaLength,
                             int32_t format, int32_t width, int32_t height);

    // For producers of generated bitmaps: takes the pixels as they are
    // (width x height x (4 with alpha, else 3) bytes).
    void setPixels(int16_t width, int16_t height, int32_t bitsPerComponent, bool hasAlpha,
                   std::unique_ptr<uint8_t[]> data);

private:
    void clear();
    bool decodeFormat(const uint8_t* data, int32_t length, int32_t format, int32_t width, int32_t height);
    void mergeAlpha(const uint8_t* mask, uint64_t maskLength);

    int16_t width_ = 0;
    int16_t height_ = 0;
    int32_t bitsPerComponent_ = 0;
    std::unique_ptr<uint8_t[]> data_;
    bool hasAlpha_ = false;
};

using CCImagePtr = std::shared_ptr<CCImage>;

} // namespace cocos2d
