#pragma once

#include "swf/bitmap_info.h"

#include <cstdint>
#include <memory>

namespace gameswf {

namespace image {
class image_base;
}

// A bitmap whose GL texture it owns, uploaded from its private copy of the
// pixels at the first bind_uploading (on the main thread); the pixels are
// dropped once uploaded. Every texture of the renderer holds premultiplied
// colours: RGBA pixels are handed over premultiplied, and coverage bitmaps
// become white of that coverage.
class bitmap_info_ogl : public bitmap_info {
public:
    // An empty bitmap: size 0 x 0, no pixels, never a texture.
    bitmap_info_ogl();
    // Takes ownership of the pixels (an image::alpha, rgb or rgba).
    bitmap_info_ogl(int width, int height, image::image_base* pixels);
    ~bitmap_info_ogl() override;

    void bind_uploading() override;
    void bind() override;
    int get_width() const override { return width; }
    int get_height() const override { return height; }
    const uint8_t* get_pixels() const override;
    int get_bytes_per_pixel() const override;
    virtual int get_texture_width() const { return width; }
    virtual int get_texture_height() const { return height; }

    uint32_t texture = 0;
    int32_t width = 0;
    int32_t height = 0;
    std::unique_ptr<image::image_base> image;
};

} // namespace gameswf
