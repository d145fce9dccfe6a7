#include "swf/shape/triangle_tesselator.h"

#include "swf/shape/curve_flattener.h"
#include "swf/shape/polygon_triangulator.h"
#include "swf/shape/triangle_receiver.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <unordered_map>

namespace gameswf {
namespace tesselate {

triangle_tesselator::triangle_tesselator() = default;
triangle_tesselator::~triangle_tesselator() = default;

void triangle_tesselator::start_triangle_shape(triangle_receiver* receiver, float tolerance)
{
    receiver_ = receiver;
    tolerance_ = tolerance > 0.0f ? tolerance : 1.0f;
    paths_.clear();
    point_count_ = 0;
}

void triangle_tesselator::start_triangle_path(int left_fill, int right_fill, int line_style, float x,
                                              float y)
{
    path_loop loop;
    loop.left_fill = left_fill - 1;
    loop.right_fill = right_fill - 1;
    loop.line_style = line_style - 1;
    paths_.push_back(std::move(loop));
    last_ = point{finite_coordinate(x), finite_coordinate(y)};
    paths_.back().points.push_back(last_);
    ++point_count_;
}

void triangle_tesselator::add_triangle_line(float x, float y)
{
    add_point(finite_coordinate(x), finite_coordinate(y));
}

void triangle_tesselator::add_triangle_curve(float control_x, float control_y, float anchor_x, float anchor_y)
{
    const point control{finite_coordinate(control_x), finite_coordinate(control_y)};
    const point anchor{finite_coordinate(anchor_x), finite_coordinate(anchor_y)};
    if (control.x == anchor.x && control.y == anchor.y) {
        add_point(anchor.x, anchor.y);
        return;
    }
    curve_flattener::flatten(last_, control, anchor, tolerance_, [this](float x, float y) { add_point(x, y); });
}

void triangle_tesselator::add_point(float x, float y)
{
    last_ = point{x, y};
    if (paths_.empty() || point_count_ >= max_points) {
        return;
    }
    paths_.back().points.push_back(last_);
    ++point_count_;
}

void triangle_tesselator::end_triangle_path()
{
    if (paths_.empty() || receiver_ == nullptr) {
        return;
    }
    const path_loop& loop = paths_.back();
    if (loop.line_style >= 0 && loop.points.size() >= 2) {
        receiver_->take_line_strip(loop.line_style, loop.points.data(), static_cast<int>(loop.points.size()));
    }
}

void triangle_tesselator::finish_triangle_shape()
{
    if (receiver_ != nullptr) {
        orient_fills();
        join_loops();
        emit_triangles();
        receiver_->shape_done();
    }
    receiver_ = nullptr;
    paths_.clear();
    point_count_ = 0;
}

// Every path keeps at most one fill, on its right: a left-only fill turns
// the path round; a path filled on both sides gets a reversed twin for the
// left fill.
void triangle_tesselator::orient_fills()
{
    const size_t count = paths_.size();
    for (size_t i = 0; i < count; ++i) {
        if (paths_[i].left_fill < 0) {
            continue;
        }
        if (paths_[i].right_fill == -1) {
            paths_[i].right_fill = paths_[i].left_fill;
            paths_[i].left_fill = -1;
            std::reverse(paths_[i].points.begin(), paths_[i].points.end());
            continue;
        }
        path_loop twin;
        twin.right_fill = paths_[i].left_fill;
        twin.points.assign(paths_[i].points.rbegin(), paths_[i].points.rend());
        paths_[i].left_fill = -1;
        paths_.push_back(std::move(twin));
    }
}

namespace {

// A path end point together with the fill it bounds; points compare as
// floats (the coordinates are finite and -0 is stored as +0).
struct LoopEndKey {
    int fill;
    float x;
    float y;
    bool operator==(const LoopEndKey& o) const { return fill == o.fill && x == o.x && y == o.y; }
};

struct LoopEndKeyHash {
    size_t operator()(const LoopEndKey& k) const
    {
        uint32_t bx = 0;
        uint32_t by = 0;
        std::memcpy(&bx, &k.x, sizeof bx);
        std::memcpy(&by, &k.y, sizeof by);
        uint64_t h = (static_cast<uint64_t>(bx) << 32) ^ by;
        h ^= static_cast<uint64_t>(static_cast<uint32_t>(k.fill)) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 29;
        return static_cast<size_t>(h * 0xBF58476D1CE4E5B9ull);
    }
};

using LoopEndIndex = std::unordered_map<LoopEndKey, std::set<int>, LoopEndKeyHash>;

LoopEndKey loopFirstKey(const triangle_tesselator::path_loop& p)
{
    return LoopEndKey{p.right_fill, p.points.front().x, p.points.front().y};
}

LoopEndKey loopLastKey(const triangle_tesselator::path_loop& p)
{
    return LoopEndKey{p.right_fill, p.points.back().x, p.points.back().y};
}

int loopSmallestOther(const LoopEndIndex& index, const LoopEndKey& key, int self)
{
    auto it = index.find(key);
    if (it == index.end()) {
        return -1;
    }
    for (int j : it->second) {
        if (j != self) {
            return j;
        }
    }
    return -1;
}

} // namespace

// Joins open paths end to end into closed loops. The result is that of
// repeated passes over the paths in order, each stopping at the first path
// that closes or joins another; here the paths that may have become able to
// change are kept in an ordered work set, so the smallest such path is found
// without walking all paths again.
void triangle_tesselator::join_loops()
{
    LoopEndIndex firsts;
    LoopEndIndex lasts;
    std::set<int> pending;
    const int count = static_cast<int>(paths_.size());
    auto joinable = [this](int i) {
        const path_loop& p = paths_[static_cast<size_t>(i)];
        return !p.closed && p.right_fill != -1 && !p.points.empty();
    };
    for (int i = 0; i < count; ++i) {
        if (joinable(i)) {
            firsts[loopFirstKey(paths_[static_cast<size_t>(i)])].insert(i);
            lasts[loopLastKey(paths_[static_cast<size_t>(i)])].insert(i);
            pending.insert(i);
        }
    }
    auto forget = [&](int i) {
        const path_loop& p = paths_[static_cast<size_t>(i)];
        firsts[loopFirstKey(p)].erase(i);
        lasts[loopLastKey(p)].erase(i);
    };
    // After path m's last point moved, m and every path starting there may
    // now join.
    auto last_moved = [&](int m, const LoopEndKey& old_last) {
        lasts[old_last].erase(m);
        const LoopEndKey key = loopLastKey(paths_[static_cast<size_t>(m)]);
        lasts[key].insert(m);
        pending.insert(m);
        auto it = firsts.find(key);
        if (it != firsts.end()) {
            pending.insert(it->second.begin(), it->second.end());
        }
    };

    int64_t work = 0;
    while (!pending.empty()) {
        const int i = *pending.begin();
        pending.erase(pending.begin());
        if (++work > max_join_work) {
            return;
        }
        if (!joinable(i)) {
            continue;
        }
        path_loop& p = paths_[static_cast<size_t>(i)];
        const LoopEndKey first_key = loopFirstKey(p);
        const LoopEndKey last_key = loopLastKey(p);
        if (first_key == last_key) {
            forget(i);
            p.closed = true;
            continue;
        }
        const int runs_on = loopSmallestOther(firsts, last_key, i);
        const int runs_into = loopSmallestOther(lasts, first_key, i);
        int j = runs_on;
        if (j < 0 || (runs_into >= 0 && runs_into < j)) {
            j = runs_into;
        }
        if (j < 0) {
            continue;
        }
        path_loop& q = paths_[static_cast<size_t>(j)];
        work += static_cast<int64_t>(p.points.size() + q.points.size()) / 64;
        if (j == runs_on) {
            // q starts where p ends: p takes q's points.
            forget(j);
            p.points.insert(p.points.end(), q.points.begin() + 1, q.points.end());
            q.right_fill = -1;
            last_moved(i, last_key);
        } else {
            // q ends where p starts: q takes p's points.
            forget(i);
            const LoopEndKey q_last = loopLastKey(q);
            if (p.points.size() >= 2) {
                q.points.insert(q.points.end(), p.points.begin() + 1, p.points.end());
            }
            p.right_fill = -1;
            last_moved(j, q_last);
        }
    }
}

void triangle_tesselator::emit_triangles()
{
    // Closed loops of each fill, in path order.
    std::map<int, std::vector<int>> by_fill;
    std::vector<int> fill_order;
    for (size_t i = 0; i < paths_.size(); ++i) {
        const path_loop& p = paths_[i];
        if (!p.closed || p.used || p.right_fill < 0 || p.points.empty()) {
            continue;
        }
        std::vector<int>& members = by_fill[p.right_fill];
        if (members.empty()) {
            fill_order.push_back(p.right_fill);
        }
        members.push_back(static_cast<int>(i));
    }
    std::vector<std::vector<point>> polygons;
    std::vector<point> triangles;
    for (int fill : fill_order) {
        polygons.clear();
        for (int i : by_fill[fill]) {
            path_loop& p = paths_[static_cast<size_t>(i)];
            p.used = true;
            polygons.emplace_back(p.points.begin(), p.points.end() - 1);
        }
        triangles.clear();
        polygon_triangulator::triangulate(polygons, &triangles);
        if (triangles.empty()) {
            continue;
        }
        const int point_count = static_cast<int>(triangles.size());
        receiver_->begin_triangles(fill, point_count / 3);
        receiver_->take_triangles(triangles.data(), point_count);
        receiver_->end_triangles();
    }
}

} // namespace tesselate
} // namespace gameswf
