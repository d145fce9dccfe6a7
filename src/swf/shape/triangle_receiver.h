#pragma once

#include "swf/shape/tess_point.h"

namespace gameswf {
namespace tesselate {

// Receives what the triangle tesselator makes of one shape. Per fill style
// (0-based) with triangles: begin_triangles, take_triangles (every three
// points are one triangle) and end_triangles. Stroked paths arrive as line
// strips while the paths are added; shape_done closes every finished shape,
// also one that drew nothing.
class triangle_receiver {
public:
    virtual ~triangle_receiver() = default;
    virtual void begin_triangles(int style, int triangle_count) = 0;
    virtual void take_triangles(const point* points, int point_count) = 0;
    virtual void end_triangles() = 0;
    virtual void take_line_strip(int style, const point* points, int count) = 0;
    virtual void shape_done() = 0;
};

} // namespace tesselate
} // namespace gameswf
