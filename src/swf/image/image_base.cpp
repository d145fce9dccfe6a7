#include "swf/image/image_base.h"

#include <cstddef>
#include <new>

namespace gameswf {
namespace image {

image_base::image_base(int32_t kind, int width, int height, int bytes_per_pixel, int row_alignment)
    : m_kind(kind)
{
    if (width <= 0 || height <= 0) {
        return;
    }
    int64_t pitch = int64_t(width) * bytes_per_pixel;
    pitch = (pitch + row_alignment - 1) / row_alignment * row_alignment;
    if (pitch * height > k_max_bytes) {
        return;
    }
    m_data = new (std::nothrow) uint8_t[size_t(pitch * height)]();
    if (!m_data) {
        return;
    }
    m_width = width;
    m_height = height;
    m_pitch = int32_t(pitch);
}

image_base::~image_base()
{
    delete[] m_data;
}

uint8_t* image_base::scanline(int y)
{
    return (m_data && y >= 0 && y < m_height) ? m_data + int64_t(y) * m_pitch : nullptr;
}

const uint8_t* image_base::scanline(int y) const
{
    return (m_data && y >= 0 && y < m_height) ? m_data + int64_t(y) * m_pitch : nullptr;
}

}  // namespace image
}  // namespace gameswf
