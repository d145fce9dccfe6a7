#pragma once

#include "swf/shape/tess_point.h"
#include "swf/shape/trapezoid_span.h"

#include <cstdint>
#include <map>
#include <vector>

namespace gameswf {
namespace tesselate {

// Joins the trapezoids of each fill style into one triangle strip, the way a
// mesh set stores them. A trapezoid adds (lx0, y0), (rx0, y0), (lx1, y1),
// (rx1, y1). One that continues the strip (its top equals the strip's last
// two points) adds only its bottom pair; otherwise two repeated vertices make
// degenerate triangles that bridge the gap.
class strip_joiner {
public:
    void add_trapezoid(int style, const trapezoid_span& span);

    bool empty() const { return strips_.empty(); }
    // The joined strip of each style, ascending by style.
    const std::map<int, std::vector<point>>& strips() const { return strips_; }
    // A joined strip as x, y pairs of 16-bit values.
    static std::vector<int16_t> to_sint16(const std::vector<point>& strip);
    void clear() { strips_.clear(); }

    // Truncates toward zero and saturates to -32768..32767; NaN gives -32768.
    static int16_t to_sint16(float v);

private:
    std::map<int, std::vector<point>> strips_;
};

} // namespace tesselate
} // namespace gameswf
