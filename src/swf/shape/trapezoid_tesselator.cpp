#include "swf/shape/trapezoid_tesselator.h"

#include "swf/shape/curve_flattener.h"
#include "swf/shape/trapezoid_accepter.h"

#include <algorithm>

namespace gameswf {
namespace tesselate {

trapezoid_tesselator::trapezoid_tesselator() = default;
trapezoid_tesselator::~trapezoid_tesselator() = default;

void trapezoid_tesselator::start_trapezoid_shape(trapezoid_accepter* accepter, float tolerance)
{
    accepter_ = accepter;
    edges_.clear();
    path_points_.clear();
    tolerance_ = tolerance > 0.0f ? tolerance : 1.0f;
    left_style_ = -1;
    right_style_ = -1;
    line_style_ = -1;
    has_fill_ = false;
    sweep_work_ = 0;
}

void trapezoid_tesselator::start_trapezoid_path(int left_fill, int right_fill, int line_style, float x,
                                                float y)
{
    left_style_ = left_fill - 1;
    right_style_ = right_fill - 1;
    line_style_ = line_style - 1;
    last_ = point{finite_coordinate(x), finite_coordinate(y)};
    path_points_.clear();
    path_points_.push_back(last_);
    if (left_fill != 0 || right_fill != 0) {
        has_fill_ = true;
    }
}

void trapezoid_tesselator::add_trapezoid_line(float x, float y)
{
    add_line_checked(finite_coordinate(x), finite_coordinate(y));
}

void trapezoid_tesselator::add_trapezoid_curve(float control_x, float control_y, float anchor_x,
                                               float anchor_y)
{
    const point control{finite_coordinate(control_x), finite_coordinate(control_y)};
    const point anchor{finite_coordinate(anchor_x), finite_coordinate(anchor_y)};
    if (control.x == anchor.x && control.y == anchor.y) {
        add_line_checked(anchor.x, anchor.y);
        return;
    }
    curve_flattener::flatten(last_, control, anchor, tolerance_,
                             [this](float x, float y) { add_line_checked(x, y); });
}

void trapezoid_tesselator::add_line_checked(float x, float y)
{
    if (edges_.size() < static_cast<size_t>(max_edges)) {
        edge e;
        if (last_.y > y) {
            e = edge{x, y, last_.x, last_.y, right_style_, left_style_, line_style_};
        } else {
            e = edge{last_.x, last_.y, x, y, left_style_, right_style_, line_style_};
        }
        edges_.push_back(e);
        path_points_.push_back(point{x, y});
    }
    last_ = point{x, y};
}

void trapezoid_tesselator::end_trapezoid_path()
{
    if (line_style_ >= 0 && path_points_.size() >= 2 && accepter_ != nullptr) {
        accepter_->take_line_strip(line_style_, path_points_.data(), static_cast<int>(path_points_.size()));
    }
    path_points_.clear();
}

void trapezoid_tesselator::finish_trapezoid_shape()
{
    if (has_fill_ && !edges_.empty() && accepter_ != nullptr) {
        sweep();
    }
    edges_.clear();
    path_points_.clear();
    pieces_.clear();
    accepter_ = nullptr;
}

namespace {

// Top first; among equal tops the shortest first, so edges that a slab has
// used up (zero height) lead their group.
bool trapezoidEdgeBefore(float ay0, float ay1, float by0, float by1)
{
    if (ay0 != by0) {
        return ay0 < by0;
    }
    return (ay1 - ay0) < (by1 - by0);
}

} // namespace

void trapezoid_tesselator::sweep()
{
    auto before = [](const edge& a, const edge& b) { return trapezoidEdgeBefore(a.y0, a.y1, b.y0, b.y1); };
    std::sort(edges_.begin(), edges_.end(), before);

    const size_t count = edges_.size();
    size_t base = 0;
    while (base < count) {
        const float y_top = edges_[base].y0;
        size_t next = base + 1;
        while (next < count && !(edges_[next].y0 > y_top)) {
            ++next;
        }
        sweep_work_ += static_cast<int64_t>(next - base);
        if (sweep_work_ > max_sweep_work) {
            return;
        }
        std::sort(edges_.begin() + static_cast<std::ptrdiff_t>(base),
                  edges_.begin() + static_cast<std::ptrdiff_t>(next), before);

        if (next < count && edges_[next].y0 < edges_[base].y1) {
            emit_slab(base, next, y_top, edges_[next].y0);
            continue;
        }
        const float y_bottom = edges_[base].y1;
        emit_slab(base, next, y_top, y_bottom);
        while (base < count && !(edges_[base].y1 > y_bottom)) {
            ++base;
        }
    }
}

void trapezoid_tesselator::emit_slab(size_t first, size_t end, float y_top, float y_bottom)
{
    if (y_top == y_bottom) {
        return;
    }
    pieces_.clear();
    for (size_t i = first; i < end; ++i) {
        edge& e = edges_[i];
        const float height = e.y1 - e.y0;
        const float t = height > 0.0f ? (y_bottom - e.y0) / height : 1.0f;
        const float x_bottom = e.x0 + (e.x1 - e.x0) * t;
        edge piece = e;
        piece.x1 = x_bottom;
        piece.y1 = y_bottom;
        pieces_.push_back(piece);
        e.x0 = x_bottom;
        e.y0 = y_bottom;
    }
    std::sort(pieces_.begin(), pieces_.end(), [](const edge& a, const edge& b) {
        if (a.x0 != b.x0) {
            return a.x0 < b.x0;
        }
        return a.x1 < b.x1;
    });

    const bool right_side = pieces_.front().left_style == -1 && pieces_.front().right_style >= 0;
    for (size_t k = 0; k + 1 < pieces_.size(); ++k) {
        const edge& left = pieces_[k];
        const edge& right = pieces_[k + 1];
        const int style = right_side ? left.right_style : left.left_style;
        if (style < 0) {
            continue;
        }
        trapezoid_span span;
        span.y0 = left.y0;
        span.y1 = left.y1;
        span.lx0 = left.x0;
        span.lx1 = left.x1;
        span.rx0 = right.x0;
        span.rx1 = right.x1;
        accepter_->take_trapezoid(style, span);
    }
}

} // namespace tesselate
} // namespace gameswf
