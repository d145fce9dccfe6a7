#pragma once

#include "swf/shape/tess_point.h"

#include <cmath>

namespace gameswf {
namespace tesselate {

// Flattens a quadratic curve by halving it until each piece is flat: the
// piece is taken as a straight line once the tolerance exceeds |dx| + |dy|
// between its chord's middle and its curve point at one half. Pieces come in
// curve order, the last ending exactly at the anchor. The halving depth is
// capped so that a tolerance near 0 or a huge curve makes at most
// 2^max_depth pieces.
struct curve_flattener {
    static constexpr int max_depth = 10;

    template <typename LineTo>
    static void flatten(point from, point control, point anchor, float tolerance, LineTo&& line_to)
    {
        flatten_piece(from, control, anchor, tolerance, 0, line_to);
    }

private:
    template <typename LineTo>
    static void flatten_piece(point from, point control, point anchor, float tolerance, int depth,
                              LineTo& line_to)
    {
        for (;;) {
            const point mid{(from.x + anchor.x) * 0.5f, (from.y + anchor.y) * 0.5f};
            const point on_curve{(mid.x + control.x) * 0.5f, (mid.y + control.y) * 0.5f};
            const float deviation = std::fabs(mid.x - on_curve.x) + std::fabs(mid.y - on_curve.y);
            if (tolerance > deviation || depth >= max_depth) {
                line_to(anchor.x, anchor.y);
                return;
            }
            ++depth;
            const point first_control{(from.x + control.x) * 0.5f, (from.y + control.y) * 0.5f};
            flatten_piece(from, first_control, on_curve, tolerance, depth, line_to);
            from = on_curve;
            control = point{(control.x + anchor.x) * 0.5f, (control.y + anchor.y) * 0.5f};
        }
    }
};

} // namespace tesselate
} // namespace gameswf
