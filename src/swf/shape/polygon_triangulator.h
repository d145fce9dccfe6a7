#pragma once

#include "swf/shape/tess_point.h"

#include <vector>

namespace gameswf {
namespace tesselate {

// Triangulates a set of closed polygons of one fill (outlines and holes):
// every further polygon is joined into the first through a bridge, then ears
// are cut off the resulting ring. The filled side of a convex corner p, v, n
// is where cross(v - p, n - p) > 0. Self-crossing or degenerate input ends
// with the triangles found so far. The work of one call is bounded by its
// vertex count.
class polygon_triangulator {
public:
    // Appends three points per triangle to triangles.
    static void triangulate(const std::vector<std::vector<point>>& polygons, std::vector<point>* triangles);
};

} // namespace tesselate
} // namespace gameswf
