#pragma once

#include "engine/CCData.h"
#include "engine/CCSize.h"

#include <cstdint>
#include <memory>

namespace cocos2d {

class CCImage;
class CCTexturePVR;

// Layouts of a texture's GL storage (5 and 6 are not assigned).
enum class TexturePixelFormat : uint32_t {
    None = 0,
    RGBA8888 = 1,
    RGB888 = 2,
    RGB565 = 3,
    A8 = 4,
    RGBA4444 = 7,
    RGB5A1 = 8,
};

// Bytes per pixel of a layout, 0 for None and unassigned codes.
uint32_t bytesPerPixel(TexturePixelFormat format);

// What the GL driver allows textures to be: the shared configuration's
// values, unless a test has put others in place.
struct TextureLimits {
    int32_t maxTextureSize = 0;
    bool supportsNPOT = false;
};
TextureLimits textureLimits();
// Tests use it to run the power-of-two paths on drivers that have NPOT
// textures; null goes back to the configuration.
void overrideTextureLimits(const TextureLimits* limits);

// One GL 2D texture: its storage size, the size of the picture inside it and
// the largest texture coordinates of the picture. Owns its GL name.
class CCTexture2D {
public:
    CCTexture2D() = default;
    virtual ~CCTexture2D();
    CCTexture2D(const CCTexture2D&) = delete;
    CCTexture2D& operator=(const CCTexture2D&) = delete;

    virtual TexturePixelFormat getPixelFormat() const { return pixelFormat_; }
    virtual uint32_t getPixelsWide() const { return pixelsWide_; }
    virtual uint32_t getPixelsHigh() const { return pixelsHigh_; }
    virtual uint32_t getName() const { return name_; }
    virtual const CCSize& getContentSize() const { return contentSize_; }
    virtual float getMaxS() const { return maxS_; }
    virtual void setMaxS(float v) { maxS_ = v; }
    virtual float getMaxT() const { return maxT_; }
    virtual void setMaxT(float v) { maxT_ = v; }
    virtual float getAuxX() const { return auxX_; }
    virtual void setAuxX(float v) { auxX_ = v; }
    virtual float getAuxY() const { return auxY_; }
    virtual void setAuxY(float v) { auxY_ = v; }
    virtual bool hasPremultipliedAlpha() const { return premultipliedAlpha_; }
    virtual void setPremultipliedAlpha(bool v) { premultipliedAlpha_ = v; }

    // Uploads level 0 (pixels may be null: storage without contents).
    bool initWithData(const void* pixels, TexturePixelFormat format, uint32_t pixelsWide, uint32_t pixelsHigh,
                      const CCSize& contentSize);
    // Uploads a decoded image, padded to powers of two where the driver
    // needs them.
    bool initWithImage(const std::shared_ptr<CCImage>& image);
    // Uploads an image into this texture object, keeping its GL name, so
    // that everything holding the texture shows the new pixels; made as by
    // initWithImage when it has no name yet. False without an image or when
    // refused (then the texture keeps its former contents).
    bool reloadFromImage(const std::shared_ptr<CCImage>& image);

    // PVR images held in memory: plain, in a CCZ container, or gzip/zlib
    // compressed (the wrapped forms fall back to plain bytes).
    bool initWithPVRData(const CCDataPtr& data);
    bool initWithPVRCCZData(const CCDataPtr& data);
    bool initWithPVRGzipData(const CCDataPtr& data);
    // Takes over the GL texture of a parsed and uploaded PVR.
    void fillFromPVR(CCTexturePVR& pvr);

private:
    bool upload(const void* pixels, TexturePixelFormat format, uint32_t pixelsWide, uint32_t pixelsHigh,
                const CCSize& contentSize, bool keepName);
    bool uploadImage(const std::shared_ptr<CCImage>& image, bool keepName);
    bool loadPVR(const uint8_t* bytes, uint64_t length);

    TexturePixelFormat pixelFormat_ = TexturePixelFormat::None;
    uint32_t pixelsWide_ = 0;
    uint32_t pixelsHigh_ = 0;
    uint32_t name_ = 0;
    CCSize contentSize_;
    float maxS_ = 0.0f;
    float maxT_ = 0.0f;
    float auxX_ = 1.0f;
    float auxY_ = 1.0f;
    bool premultipliedAlpha_ = false;
};

using CCTexture2DPtr = std::shared_ptr<CCTexture2D>;

} // namespace cocos2d
