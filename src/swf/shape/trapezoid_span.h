#pragma once

namespace gameswf {
namespace tesselate {

// One horizontal trapezoid of a filled area, twips: top and bottom y
// (y0 <= y1), the left side's x at the top and at the bottom, then the right
// side's.
struct trapezoid_span {
    float y0 = 0.0f;
    float y1 = 0.0f;
    float lx0 = 0.0f;
    float lx1 = 0.0f;
    float rx0 = 0.0f;
    float rx1 = 0.0f;
};

} // namespace tesselate
} // namespace gameswf
