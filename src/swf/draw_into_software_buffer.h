#pragma once

#include <cstdint>

#include "swf/shape/trapezoid_accepter.h"

namespace gameswf {

// Fills trapezoids with full coverage (255) into a square coverage buffer
// of size x size bytes, through a scale and translation (x' = m00 x + tx,
// y' = m11 y + ty). Rows start at ceil of the top and end before ceil of the
// bottom; columns likewise. Line strips are ignored.
class draw_into_software_buffer : public tesselate::trapezoid_accepter {
public:
    draw_into_software_buffer(uint8_t* buffer, int size, float m00, float tx, float m11, float ty);

    void take_trapezoid(int style, const tesselate::trapezoid_span& span) override;
    void take_line_strip(int style, const tesselate::point* points, int count) override;

private:
    uint8_t* buffer_;
    int size_;
    float m00_;
    float tx_;
    float m11_;
    float ty_;
};

} // namespace gameswf
