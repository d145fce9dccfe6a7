#pragma once

#include "swf/shape/tess_point.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gameswf {
namespace tesselate {

class trapezoid_accepter;

// Cuts the filled areas of one shape into horizontal trapezoids and reports
// every stroked path as a line strip. All state belongs to the object: each
// tesselation makes its own, so tesselations on different threads, or one
// nested in another, do not meet.
//
// Calls, per shape: start_trapezoid_shape; per path start_trapezoid_path,
// add_trapezoid_line / add_trapezoid_curve per edge, end_trapezoid_path;
// finally finish_trapezoid_shape, which sweeps the collected edges.
class trapezoid_tesselator {
public:
    // A hostile shape is cut short: edges beyond this count are dropped
    // (the outline points of line strips are capped alike), and the sweep
    // stops after max_sweep_work edge cuts with the trapezoids made so far.
    static constexpr int max_edges = 200000;
    static constexpr int64_t max_sweep_work = 16 * 1000 * 1000;

    trapezoid_tesselator();
    ~trapezoid_tesselator();
    trapezoid_tesselator(const trapezoid_tesselator&) = delete;
    trapezoid_tesselator& operator=(const trapezoid_tesselator&) = delete;

    // Tolerance: curve flattening tolerance in twips; 0 or below (or NaN)
    // means 1.
    void start_trapezoid_shape(trapezoid_accepter* accepter, float tolerance);
    // Style numbers as SWF gives them: 1-based, 0 for none.
    void start_trapezoid_path(int left_fill, int right_fill, int line_style, float x, float y);
    void add_trapezoid_line(float x, float y);
    void add_trapezoid_curve(float control_x, float control_y, float anchor_x, float anchor_y);
    void end_trapezoid_path();
    void finish_trapezoid_shape();

    // Edges collected for the shape being tesselated.
    int edge_count() const { return static_cast<int>(edges_.size()); }
    float tolerance() const { return tolerance_; }

private:
    struct edge {
        float x0, y0, x1, y1; // y0 <= y1
        int left_style;
        int right_style;
        int line_style;
    };

    void add_line_checked(float x, float y);
    void emit_slab(size_t first, size_t end, float y_top, float y_bottom);
    void sweep();

    trapezoid_accepter* accepter_ = nullptr;
    float tolerance_ = 1.0f;
    int left_style_ = -1;
    int right_style_ = -1;
    int line_style_ = -1;
    bool has_fill_ = false;
    point last_;
    std::vector<point> path_points_;
    std::vector<edge> edges_;
    std::vector<edge> pieces_;
    int64_t sweep_work_ = 0;
};

} // namespace tesselate
} // namespace gameswf
