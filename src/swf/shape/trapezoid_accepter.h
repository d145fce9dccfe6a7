#pragma once

#include "swf/shape/tess_point.h"
#include "swf/shape/trapezoid_span.h"

namespace gameswf {
namespace tesselate {

// Receives what the trapezoid tesselator makes of one shape: the filled areas
// as trapezoids (style = 0-based fill style index) and every stroked path as
// a line strip (style = 0-based line style index, count points).
class trapezoid_accepter {
public:
    virtual ~trapezoid_accepter() = default;
    virtual void take_trapezoid(int style, const trapezoid_span& span) = 0;
    virtual void take_line_strip(int style, const point* points, int count) = 0;
};

} // namespace tesselate
} // namespace gameswf
