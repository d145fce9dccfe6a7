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

LoopEndKey loopKey(int fill, const point& p)
{
    return LoopEndKey{fill, p.x, p.y};
}

// The points of a joined path as a chain of the collected paths' point
// lists, so that joining costs the same however long the paths grew.
struct LoopRun {
    int source;      // path whose collected points this run holds
    bool skip_first; // the run starts after that path's first point
    int next;        // next run of the chain, -1 at its end
};

struct LoopChain {
    int head;
    int tail;
    point last;
};

} // namespace

// Joins open paths end to end into closed loops. The result is that of
// repeated passes over the paths in order, each stopping at the first path
// that closes or joins another; here the paths that may have become able to
// change are kept in an ordered work set, so the smallest such path is found
// without walking all paths again.
void triangle_tesselator::join_loops()
{
    const int count = static_cast<int>(paths_.size());
    std::vector<LoopRun> runs;
    std::vector<LoopChain> chains;
    runs.reserve(static_cast<size_t>(count));
    chains.reserve(static_cast<size_t>(count));
    LoopEndIndex firsts;
    LoopEndIndex lasts;
    std::set<int> pending;
    for (int i = 0; i < count; ++i) {
        const path_loop& p = paths_[static_cast<size_t>(i)];
        runs.push_back(LoopRun{i, false, -1});
        chains.push_back(LoopChain{i, i, p.points.empty() ? point{} : p.points.back()});
        if (!p.closed && p.right_fill != -1 && !p.points.empty()) {
            firsts[loopKey(p.right_fill, p.points.front())].insert(i);
            lasts[loopKey(p.right_fill, p.points.back())].insert(i);
            pending.insert(i);
        }
    }
    auto joinable = [this](int i) {
        const path_loop& p = paths_[static_cast<size_t>(i)];
        return !p.closed && p.right_fill != -1 && !p.points.empty();
    };
    auto first_key = [this](int i) {
        const path_loop& p = paths_[static_cast<size_t>(i)];
        return loopKey(p.right_fill, p.points.front());
    };
    auto last_key = [this, &chains](int i) {
        return loopKey(paths_[static_cast<size_t>(i)].right_fill, chains[static_cast<size_t>(i)].last);
    };
    auto forget = [&](int i) {
        firsts[first_key(i)].erase(i);
        lasts[last_key(i)].erase(i);
    };

    int64_t work = 0;
    // Appends the points of `from` after its first to `to`; `from` is gone.
    auto append = [&](int to, int from) {
        forget(from);
        lasts[last_key(to)].erase(to);
        LoopChain& a = chains[static_cast<size_t>(to)];
        const LoopChain& b = chains[static_cast<size_t>(from)];
        runs[static_cast<size_t>(b.head)].skip_first = true;
        runs[static_cast<size_t>(a.tail)].next = b.head;
        a.tail = b.tail;
        a.last = b.last;
        paths_[static_cast<size_t>(from)].right_fill = -1;
        // `to` and every path starting where it now ends may join next.
        const LoopEndKey key = last_key(to);
        lasts[key].insert(to);
        pending.insert(to);
        auto it = firsts.find(key);
        if (it != firsts.end()) {
            work += static_cast<int64_t>(it->second.size());
            pending.insert(it->second.begin(), it->second.end());
        }
    };

    while (!pending.empty() && work <= max_join_work) {
        const int i = *pending.begin();
        pending.erase(pending.begin());
        ++work;
        if (!joinable(i)) {
            continue;
        }
        const LoopEndKey first = first_key(i);
        const LoopEndKey last = last_key(i);
        if (first == last) {
            forget(i);
            paths_[static_cast<size_t>(i)].closed = true;
            continue;
        }
        const int runs_on = loopSmallestOther(firsts, last, i);
        const int runs_into = loopSmallestOther(lasts, first, i);
        if (runs_on >= 0 && (runs_into < 0 || runs_on <= runs_into)) {
            append(i, runs_on); // it starts where i ends
        } else if (runs_into >= 0) {
            append(runs_into, i); // it ends where i starts
        }
    }

    // Spell out the joined chains; the collected lists are read before any
    // of them is replaced.
    std::vector<std::pair<int, std::vector<point>>> joined;
    for (int i = 0; i < count; ++i) {
        const LoopChain& c = chains[static_cast<size_t>(i)];
        if (paths_[static_cast<size_t>(i)].right_fill == -1 || c.head == c.tail) {
            continue;
        }
        std::vector<point> pts;
        for (int r = c.head; r >= 0; r = runs[static_cast<size_t>(r)].next) {
            const LoopRun& run = runs[static_cast<size_t>(r)];
            const std::vector<point>& src = paths_[static_cast<size_t>(run.source)].points;
            const size_t skip = (run.skip_first && !src.empty()) ? 1 : 0;
            pts.insert(pts.end(), src.begin() + static_cast<std::ptrdiff_t>(skip), src.end());
        }
        joined.emplace_back(i, std::move(pts));
    }
    for (auto& j : joined) {
        paths_[static_cast<size_t>(j.first)].points = std::move(j.second);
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
