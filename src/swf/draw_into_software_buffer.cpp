#include "swf/draw_into_software_buffer.h"

#include <cmath>
#include <cstring>

namespace gameswf {

namespace {

// ceil(v) as an int within lo..hi; NaN gives lo.
int softwareCeilClamped(double v, int lo, int hi)
{
    const double c = std::ceil(v);
    if (!(c > lo)) {
        return lo;
    }
    return c >= hi ? hi : static_cast<int>(c);
}

} // namespace

draw_into_software_buffer::draw_into_software_buffer(uint8_t* buffer, int size, float m00, float tx, float m11,
                                                     float ty)
    : buffer_(buffer)
    , size_(size)
    , m00_(m00)
    , tx_(tx)
    , m11_(m11)
    , ty_(ty)
{
}

void draw_into_software_buffer::take_trapezoid(int, const tesselate::trapezoid_span& span)
{
    const double y0 = double(ty_) + double(m11_) * span.y0;
    const double y1 = double(ty_) + double(m11_) * span.y1;
    if (!std::isfinite(y0) || !std::isfinite(y1) || !(y1 > y0)) {
        return;
    }
    const int last = size_ - 1;
    // Rows below 0 are skipped; the first row past the buffer ends the span.
    const int first_row = softwareCeilClamped(y0, 0, size_);
    const int end_row = softwareCeilClamped(y1, 0, size_);
    for (int row = first_row; row < end_row; ++row) {
        const double t = (row - y0) / (y1 - y0);
        const int left = softwareCeilClamped(m00_ * (span.lx0 + t * (span.lx1 - span.lx0)) + tx_, 0, last);
        const int right = softwareCeilClamped(m00_ * (span.rx0 + t * (span.rx1 - span.rx0)) + tx_, 0, last);
        if (left < right) {
            std::memset(buffer_ + static_cast<size_t>(row) * static_cast<size_t>(size_) + left, 255,
                        static_cast<size_t>(right - left));
        }
    }
}

void draw_into_software_buffer::take_line_strip(int, const tesselate::point*, int) {}

} // namespace gameswf
