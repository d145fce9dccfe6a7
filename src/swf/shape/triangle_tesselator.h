#pragma once

#include "swf/shape/tess_point.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gameswf {
namespace tesselate {

class triangle_receiver;

// Turns the filled areas of one shape into triangle lists, one list per fill
// style, and reports every stroked path as a line strip. Filled paths are
// turned so that the fill lies on their right, open paths are joined end to
// end into closed loops, and the loops of one fill go to the
// polygon_triangulator together. All state belongs to the object.
//
// Calls, per shape: start_triangle_shape; per path start_triangle_path,
// add_triangle_line / add_triangle_curve per edge, end_triangle_path;
// finally finish_triangle_shape.
class triangle_tesselator {
public:
    // A hostile shape is cut short: points beyond this count per shape are
    // dropped, and joining paths into loops stops after max_join_work steps.
    static constexpr int max_points = 200000;
    static constexpr int64_t max_join_work = 4 * 1000 * 1000;

    // One collected path. Fills and line style are 0-based, -1 for none.
    struct path_loop {
        int left_fill = -1;
        int right_fill = -1;
        int line_style = -1;
        bool closed = false;
        bool used = false;
        std::vector<point> points;
    };

    triangle_tesselator();
    ~triangle_tesselator();
    triangle_tesselator(const triangle_tesselator&) = delete;
    triangle_tesselator& operator=(const triangle_tesselator&) = delete;

    // Tolerance: curve flattening tolerance in twips; 0 or below means 1.
    void start_triangle_shape(triangle_receiver* receiver, float tolerance);
    // Style numbers as SWF gives them: 1-based, 0 for none.
    void start_triangle_path(int left_fill, int right_fill, int line_style, float x, float y);
    void add_triangle_line(float x, float y);
    void add_triangle_curve(float control_x, float control_y, float anchor_x, float anchor_y);
    void end_triangle_path();
    void finish_triangle_shape();

    float tolerance() const { return tolerance_; }
    // The paths collected so far, in the order they were added.
    const std::vector<path_loop>& paths() const { return paths_; }

private:
    void add_point(float x, float y);
    void orient_fills();
    void join_loops();
    void emit_triangles();

    triangle_receiver* receiver_ = nullptr;
    float tolerance_ = 1.0f;
    point last_;
    std::vector<path_loop> paths_;
    int point_count_ = 0;
};

} // namespace tesselate
} // namespace gameswf
