#pragma once

#include <cstdint>

namespace gameswf {
namespace image {

// A pixel buffer owned by the image: kind 1 rgb, 2 rgba, 3 alpha; pitch is
// the bytes per row. A size that is not positive, or whose bytes would pass
// k_max_bytes, gives an empty image (no data, width and height 0).
class image_base {
public:
    enum kind_code : int32_t { k_rgb = 1, k_rgba = 2, k_alpha = 3 };
    static constexpr int64_t k_max_bytes = int64_t(256) << 20;

    virtual ~image_base();
    image_base(const image_base&) = delete;
    image_base& operator=(const image_base&) = delete;

    bool empty() const { return m_data == nullptr; }
    // Row y, none outside the image.
    uint8_t* scanline(int y);
    const uint8_t* scanline(int y) const;
    int64_t byte_count() const { return int64_t(m_pitch) * m_height; }

    int32_t m_kind;
    uint8_t* m_data = nullptr;
    int32_t m_width = 0;
    int32_t m_height = 0;
    int32_t m_pitch = 0;

protected:
    // Allocates pitch * height zeroed bytes, pitch from bytes_per_pixel and
    // the row alignment (1 or 4).
    image_base(int32_t kind, int width, int height, int bytes_per_pixel, int row_alignment);
};

}  // namespace image
}  // namespace gameswf
