#include "swf/shape/polygon_triangulator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace gameswf {
namespace tesselate {

namespace {

constexpr int kTriRemoved = 2;

struct TriVertex {
    float x;
    float y;
    int next;
    int prev;
    int state; // 0 active, kTriRemoved once clipped
};

struct TriPolygon {
    int first;
    int end;
    int leftmost;
};

struct TriBox {
    float min_x;
    float min_y;
    float max_x;
    float max_y;
};

double triCross(double ax, double ay, double bx, double by)
{
    return ax * by - ay * bx;
}

// cross(b - a, c - a) of three vertices, in double precision.
double triTurn(const TriVertex& a, const TriVertex& b, const TriVertex& c)
{
    return triCross(double(b.x) - a.x, double(b.y) - a.y, double(c.x) - a.x, double(c.y) - a.y);
}

bool triSamePoint(const TriVertex& a, const TriVertex& b)
{
    return a.x == b.x && a.y == b.y;
}

// Counts the geometric work of one call; a hostile polygon (self-crossing,
// thousands of coincident points, every edge spanning the whole shape) ends
// with the triangles made so far once the budget is spent.
struct TriBudget {
    int64_t left;
    bool spend(int64_t units)
    {
        left -= units;
        return left >= 0;
    }
};

// A uniform grid over the bounding box of the vertices.
class TriGrid {
public:
    TriGrid(const TriBox& box, int items, bool at_least_two)
        : box_(box)
    {
        const double w = double(box.max_x) - box.min_x;
        const double h = double(box.max_y) - box.min_y;
        double cols = 1.0;
        double rows = 1.0;
        if (items >= (at_least_two ? 2 : 1)) {
            if (w * h > 0.0) {
                cols = std::sqrt(double(items)) * 0.707 * w / h;
                rows = std::sqrt(double(items)) * 0.707 * h / w;
            } else if (w > 0.0) {
                cols = double(items) * 0.49984902;
            } else {
                rows = double(items) * 0.49984902;
            }
        }
        columns_ = clampCount(cols);
        rows_ = clampCount(rows);
    }

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int cells() const { return columns_ * rows_; }

    int column_of(float x) const { return slot(x, box_.min_x, box_.max_x, columns_); }
    int row_of(float y) const { return slot(y, box_.min_y, box_.max_y, rows_); }
    int cell_of(float x, float y) const { return row_of(y) * columns_ + column_of(x); }

private:
    static int clampCount(double v)
    {
        if (!(v >= 1.0)) {
            return 1;
        }
        return v >= 256.0 ? 256 : static_cast<int>(v);
    }

    static int slot(float v, float lo, float hi, int count)
    {
        const float f = (v - lo) * static_cast<float>(count) / (hi - lo);
        if (!(f >= 0.0f)) {
            return 0;
        }
        if (f >= static_cast<float>(count)) {
            return count - 1;
        }
        return static_cast<int>(f);
    }

    TriBox box_;
    int columns_ = 1;
    int rows_ = 1;
};

// Reflex and straight corners, filled once before clipping.
class TriReflexIndex {
public:
    TriReflexIndex(const TriBox& box, int vertex_count)
        : grid_(box, vertex_count / 2, true)
        , offsets_(static_cast<size_t>(grid_.cells()) + 1, 0)
    {
    }

    void build(const std::vector<std::pair<float, float>>& points)
    {
        std::vector<int> cell_of(points.size());
        for (size_t i = 0; i < points.size(); ++i) {
            cell_of[i] = grid_.cell_of(points[i].first, points[i].second);
            ++offsets_[static_cast<size_t>(cell_of[i]) + 1];
        }
        std::partial_sum(offsets_.begin(), offsets_.end(), offsets_.begin());
        points_.resize(points.size());
        std::vector<int> fill(offsets_.begin(), offsets_.end() - 1);
        for (size_t i = 0; i < points.size(); ++i) {
            points_[static_cast<size_t>(fill[static_cast<size_t>(cell_of[i])]++)] = points[i];
        }
    }

    // Calls visit(x, y) for every listed point in the cells of the box until
    // it answers false; answers false only when the budget ran out.
    template <typename Visit>
    bool query(const TriBox& box, TriBudget& budget, Visit&& visit) const
    {
        const int c0 = grid_.column_of(box.min_x);
        const int c1 = grid_.column_of(box.max_x);
        const int r0 = grid_.row_of(box.min_y);
        const int r1 = grid_.row_of(box.max_y);
        for (int r = r0; r <= r1; ++r) {
            for (int c = c0; c <= c1; ++c) {
                const size_t cell = static_cast<size_t>(r * grid_.columns() + c);
                const int begin = offsets_[cell];
                const int end = offsets_[cell + 1];
                if (!budget.spend(1 + end - begin)) {
                    return false;
                }
                for (int i = begin; i < end; ++i) {
                    const auto& p = points_[static_cast<size_t>(i)];
                    if (!visit(p.first, p.second)) {
                        return true;
                    }
                }
            }
        }
        return true;
    }

private:
    TriGrid grid_;
    std::vector<int> offsets_;
    std::vector<std::pair<float, float>> points_;
};

// Outline edges (and bridges made so far) for the bridge search. An edge is
// listed in every cell its box covers; one covering many cells is kept in a
// list that every query tests instead, which bounds the listing memory.
class TriEdgeIndex {
public:
    TriEdgeIndex(const TriBox& box, int vertex_count)
        : grid_(box, vertex_count, false)
        , cells_(static_cast<size_t>(grid_.cells()))
    {
    }

    void add(float x0, float y0, float x1, float y1)
    {
        Entry e;
        e.box = TriBox{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
        e.diagonal = (double(x1) - x0) * (double(y1) - y0) > 0.0;
        const int id = static_cast<int>(entries_.size());
        entries_.push_back(e);
        const int c0 = grid_.column_of(e.box.min_x);
        const int c1 = grid_.column_of(e.box.max_x);
        const int r0 = grid_.row_of(e.box.min_y);
        const int r1 = grid_.row_of(e.box.max_y);
        if ((c1 - c0 + 1) * (r1 - r0 + 1) > kMaxCellsPerEdge) {
            wide_.push_back(id);
            return;
        }
        for (int r = r0; r <= r1; ++r) {
            for (int c = c0; c <= c1; ++c) {
                cells_[static_cast<size_t>(r * grid_.columns() + c)].push_back(id);
            }
        }
    }

    enum class Result { clear, crossed, out_of_budget };

    // Whether the segment from c to h crosses any indexed edge.
    Result crosses(const TriVertex& c, const TriVertex& h, TriBudget& budget)
    {
        if (++query_ == 0) {
            for (Entry& e : entries_) {
                e.stamp = 0;
            }
            query_ = 1;
        }
        const TriBox box{std::min(c.x, h.x), std::min(c.y, h.y), std::max(c.x, h.x), std::max(c.y, h.y)};
        if (!budget.spend(static_cast<int64_t>(wide_.size()))) {
            return Result::out_of_budget;
        }
        for (int id : wide_) {
            if (test(id, c, h)) {
                return Result::crossed;
            }
        }
        const int c0 = grid_.column_of(box.min_x);
        const int c1 = grid_.column_of(box.max_x);
        const int r0 = grid_.row_of(box.min_y);
        const int r1 = grid_.row_of(box.max_y);
        for (int r = r0; r <= r1; ++r) {
            for (int col = c0; col <= c1; ++col) {
                const std::vector<int>& cell = cells_[static_cast<size_t>(r * grid_.columns() + col)];
                if (!budget.spend(1 + static_cast<int64_t>(cell.size()))) {
                    return Result::out_of_budget;
                }
                for (int id : cell) {
                    if (test(id, c, h)) {
                        return Result::crossed;
                    }
                }
            }
        }
        return Result::clear;
    }

private:
    static constexpr int kMaxCellsPerEdge = 64;

    struct Entry {
        TriBox box;
        bool diagonal;
        int stamp = 0;
    };

    bool test(int id, const TriVertex& c, const TriVertex& h)
    {
        Entry& e = entries_[static_cast<size_t>(id)];
        if (e.stamp == query_) {
            return false;
        }
        e.stamp = query_;
        const double p0x = e.box.min_x;
        const double p0y = e.diagonal ? e.box.min_y : e.box.max_y;
        const double p1x = e.box.max_x;
        const double p1y = e.diagonal ? e.box.max_y : e.box.min_y;
        const double bx = double(c.x) - h.x;
        const double by = double(c.y) - h.y;
        const double r0 = triCross(bx, by, p0x - h.x, p0y - h.y);
        const double r1 = triCross(bx, by, p1x - h.x, p1y - h.y);
        const bool straddles = !(r0 != 0.0 && r1 != 0.0 && (r0 > 0.0) == (r1 > 0.0));
        if (!straddles) {
            return false;
        }
        const double ex = p1x - p0x;
        const double ey = p1y - p0y;
        const double w0 = triCross(ex, ey, h.x - p0x, h.y - p0y);
        if (w0 == 0.0) {
            return false;
        }
        const double w1 = triCross(ex, ey, c.x - p0x, c.y - p0y);
        return (w0 > 0.0 && w1 < 0.0) || (w0 < 0.0 && w1 > 0.0);
    }

    TriGrid grid_;
    std::vector<std::vector<int>> cells_;
    std::vector<int> wide_;
    std::vector<Entry> entries_;
    int query_ = 0;
};

class TriTriangulation {
public:
    explicit TriTriangulation(std::vector<point>* out)
        : out_(out)
    {
    }

    void run(const std::vector<std::vector<point>>& polygons)
    {
        build(polygons);
        if (verts_.empty()) {
            return;
        }
        // Proportional to the vertex count, with room for the small shapes
        // whose constant costs dominate.
        budget_.left = 2000000 + 1000 * static_cast<int64_t>(verts_.size());
        TriReflexIndex reflex(box_, static_cast<int>(verts_.size()));
        collect_reflex(reflex);
        sort_vertices();
        if (polys_.size() >= 2) {
            bridge_holes();
            sort_vertices();
        }
        clip_ears(reflex);
    }

private:
    void build(const std::vector<std::vector<point>>& polygons)
    {
        size_t total = 0;
        size_t used = 0;
        for (const auto& poly : polygons) {
            if (!poly.empty()) {
                total += poly.size();
                ++used;
            }
        }
        if (total == 0) {
            return;
        }
        verts_.reserve(total + 2 * used - 2);
        polys_.reserve(used);
        box_ = TriBox{0, 0, 0, 0};
        for (const auto& poly : polygons) {
            if (poly.empty()) {
                continue;
            }
            TriPolygon tp;
            tp.first = static_cast<int>(verts_.size());
            tp.leftmost = tp.first;
            for (const point& p : poly) {
                const int index = static_cast<int>(verts_.size());
                TriVertex v{finite_coordinate(p.x), finite_coordinate(p.y), index + 1, index - 1, 0};
                if (verts_.empty()) {
                    box_ = TriBox{v.x, v.y, v.x, v.y};
                } else {
                    box_.min_x = std::min(box_.min_x, v.x);
                    box_.min_y = std::min(box_.min_y, v.y);
                    box_.max_x = std::max(box_.max_x, v.x);
                    box_.max_y = std::max(box_.max_y, v.y);
                }
                verts_.push_back(v);
                const TriVertex& best = verts_[static_cast<size_t>(tp.leftmost)];
                if (v.x < best.x || (v.x == best.x && v.y < best.y)) {
                    tp.leftmost = index;
                }
            }
            tp.end = static_cast<int>(verts_.size());
            verts_[static_cast<size_t>(tp.end - 1)].next = tp.first;
            verts_[static_cast<size_t>(tp.first)].prev = tp.end - 1;
            polys_.push_back(tp);
        }
    }

    void collect_reflex(TriReflexIndex& reflex)
    {
        std::vector<std::pair<float, float>> points;
        for (const TriPolygon& tp : polys_) {
            if (tp.end - tp.first < 3) {
                continue;
            }
            for (int b = tp.first; b < tp.end; ++b) {
                const TriVertex& vb = verts_[static_cast<size_t>(b)];
                const TriVertex& va = verts_[static_cast<size_t>(vb.prev)];
                const TriVertex& vc = verts_[static_cast<size_t>(vb.next)];
                if (triTurn(va, vb, vc) <= 0.0) {
                    points.emplace_back(vb.x, vb.y);
                }
            }
        }
        reflex.build(points);
    }

    // Orders the vertices by x, then y, and renumbers every link.
    void sort_vertices()
    {
        const size_t count = verts_.size();
        std::vector<int> order(count);
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [this](int a, int b) {
            const TriVertex& va = verts_[static_cast<size_t>(a)];
            const TriVertex& vb = verts_[static_cast<size_t>(b)];
            if (va.x != vb.x) {
                return va.x < vb.x;
            }
            return va.y < vb.y;
        });
        std::vector<int> position(count);
        for (size_t i = 0; i < count; ++i) {
            position[static_cast<size_t>(order[i])] = static_cast<int>(i);
        }
        std::vector<TriVertex> sorted(count);
        for (size_t i = 0; i < count; ++i) {
            TriVertex v = verts_[static_cast<size_t>(order[i])];
            v.next = position[static_cast<size_t>(v.next)];
            v.prev = position[static_cast<size_t>(v.prev)];
            sorted[i] = v;
        }
        verts_.swap(sorted);
        for (TriPolygon& tp : polys_) {
            tp.leftmost = position[static_cast<size_t>(tp.leftmost)];
        }
    }

    void bridge_holes()
    {
        std::sort(polys_.begin(), polys_.end(),
                  [](const TriPolygon& a, const TriPolygon& b) { return a.leftmost < b.leftmost; });
        TriEdgeIndex edges(box_, static_cast<int>(verts_.size()));
        for (const TriVertex& v : verts_) {
            const TriVertex& n = verts_[static_cast<size_t>(v.next)];
            edges.add(v.x, v.y, n.x, n.y);
        }
        bool searching = true;
        for (size_t k = 1; k < polys_.size(); ++k) {
            const int h = polys_[k].leftmost;
            if (h == 0) {
                continue;
            }
            int c = h - 1;
            for (int candidate = h - 1; searching && candidate >= 0; --candidate) {
                const TriEdgeIndex::Result r =
                    edges.crosses(verts_[static_cast<size_t>(candidate)], verts_[static_cast<size_t>(h)], budget_);
                if (r == TriEdgeIndex::Result::clear) {
                    c = candidate;
                    break;
                }
                if (r == TriEdgeIndex::Result::out_of_budget) {
                    searching = false; // the remaining holes take their nearest vertex
                }
            }
            splice(c, h);
            const TriVertex& vc = verts_[static_cast<size_t>(c)];
            const TriVertex& vh = verts_[static_cast<size_t>(h)];
            edges.add(vc.x, vc.y, vh.x, vh.y);
        }
    }

    // Joins the ring of h into the ring of c: c, h, around h's ring back to
    // a copy of h, then a copy of c and on along c's ring.
    void splice(int c, int h)
    {
        const int h2 = static_cast<int>(verts_.size());
        const int c2 = h2 + 1;
        TriVertex vh2 = verts_[static_cast<size_t>(h)];
        TriVertex vc2 = verts_[static_cast<size_t>(c)];
        vh2.next = c2;
        vc2.prev = h2;
        verts_.push_back(vh2);
        verts_.push_back(vc2);
        verts_[static_cast<size_t>(c)].next = h;
        verts_[static_cast<size_t>(h)].prev = c;
        verts_[static_cast<size_t>(vh2.prev)].next = h2;
        verts_[static_cast<size_t>(vc2.next)].prev = c2;
    }

    TriVertex& at(int i) { return verts_[static_cast<size_t>(i)]; }
    bool removed(int i) const { return verts_[static_cast<size_t>(i)].state == kTriRemoved; }

    void clip_ears(const TriReflexIndex& reflex)
    {
        const int count = static_cast<int>(verts_.size());
        int s = 0;
        while (s < count) {
            if (!budget_.spend(1)) {
                return;
            }
            const int v = s;
            s = v + 1;
            if (removed(v)) {
                continue;
            }
            const int p = at(v).prev;
            if (p == v) {
                continue;
            }
            if (triSamePoint(at(p), at(v))) {
                const int n = at(v).next;
                if (n != p) {
                    s = clip(p, v, n);
                }
                continue;
            }
            int run_begin = v;
            while (run_begin > 0 && triSamePoint(at(run_begin - 1), at(v))) {
                --run_begin;
            }
            int run_end = v + 1;
            while (run_end < count && triSamePoint(at(run_end), at(v))) {
                ++run_end;
            }
            if (!budget_.spend(3 * static_cast<int64_t>(run_end - run_begin))) {
                return;
            }
            const int b = third_corner(p, v, run_begin, run_end);
            if (b < 0 || !cone_allows(p, v, b, run_begin, run_end) || !link_allows(p, b, run_begin, run_end)) {
                continue;
            }
            bool budget_ok = true;
            if (!ear_is_empty(reflex, p, v, b, budget_ok)) {
                if (!budget_ok) {
                    return;
                }
                continue;
            }
            s = clip(p, v, b);
        }
    }

    int third_corner(int p, int v, int run_begin, int run_end)
    {
        const TriVertex& vp = at(p);
        const TriVertex& vv = at(v);
        int b = -1;
        for (int c = run_begin; c < run_end; ++c) {
            const int n = at(c).next;
            if (removed(n)) {
                continue;
            }
            const TriVertex& vn = at(n);
            if (!(triTurn(vp, vv, vn) > 0.0)) {
                continue;
            }
            if (b < 0 || triTurn(vp, vv, at(b)) <= 0.0 || triTurn(vv, at(b), vn) >= 0.0) {
                b = n;
            }
        }
        return b;
    }

    bool cone_allows(int p, int v, int b, int run_begin, int run_end)
    {
        const TriVertex& vp = at(p);
        const TriVertex& vv = at(v);
        const TriVertex& vb = at(b);
        for (int c = run_begin; c < run_end; ++c) {
            const int q = at(c).prev;
            if (removed(q)) {
                continue;
            }
            const TriVertex& vq = at(q);
            if (triSamePoint(vq, vp) || triSamePoint(vq, vb)) {
                continue;
            }
            if (triTurn(vp, vv, vq) > 0.0 && (triTurn(vp, vv, vb) <= 0.0 || triTurn(vv, vb, vq) >= 0.0)) {
                return false;
            }
        }
        return true;
    }

    bool link_allows(int p, int b, int run_begin, int run_end)
    {
        const TriVertex& vp = at(p);
        const TriVertex& vb = at(b);
        int a_count = 0;
        int b_count = 0;
        for (int c = run_begin; c < run_end; ++c) {
            const int q = at(c).prev;
            if (removed(q)) {
                continue;
            }
            if (triSamePoint(at(q), vb)) {
                --b_count;
            } else if (triSamePoint(at(q), vp)) {
                ++a_count;
            }
            const int n = at(c).next;
            if (triSamePoint(at(n), vb)) {
                ++b_count;
            } else if (triSamePoint(at(n), vp)) {
                --a_count;
            }
        }
        return a_count > 0 || b_count > 0;
    }

    // No reflex corner lies inside the ear p, v, b or on its border.
    bool ear_is_empty(const TriReflexIndex& reflex, int p, int v, int b, bool& budget_ok)
    {
        const TriVertex vp = at(p);
        const TriVertex vv = at(v);
        const TriVertex vb = at(b);
        const TriBox box{std::min({vp.x, vv.x, vb.x}), std::min({vp.y, vv.y, vb.y}), std::max({vp.x, vv.x, vb.x}),
                         std::max({vp.y, vv.y, vb.y})};
        bool empty = true;
        budget_ok = reflex.query(box, budget_, [&](float x, float y) {
            if ((x == vp.x && y == vp.y) || (x == vv.x && y == vv.y) || (x == vb.x && y == vb.y)) {
                return true;
            }
            if (x < box.min_x || x > box.max_x || y < box.min_y || y > box.max_y) {
                return true;
            }
            const TriVertex vx{x, y, 0, 0, 0};
            if (triTurn(vp, vv, vx) >= 0.0 && triTurn(vv, vb, vx) >= 0.0 && triTurn(vb, vp, vx) >= 0.0) {
                empty = false;
                return false;
            }
            return true;
        });
        return empty && budget_ok;
    }

    // Cuts the ear p, v, n off the ring; answers where the scan goes on.
    int clip(int p, int v, int n)
    {
        if (at(n).prev != v) {
            const int c = at(n).prev;
            at(c).next = at(v).next;
            at(at(v).next).prev = c;
        }
        at(v).state = kTriRemoved;
        at(v).next = v;
        at(v).prev = v;
        at(p).next = n;
        at(n).prev = p;
        int s = std::min({p, v, n});
        while (s > 0 && triSamePoint(at(s - 1), at(s))) {
            --s;
        }
        if (p != n && n != v) {
            out_->push_back(point{at(p).x, at(p).y});
            out_->push_back(point{at(v).x, at(v).y});
            out_->push_back(point{at(n).x, at(n).y});
        }
        return s;
    }

    std::vector<point>* out_;
    std::vector<TriVertex> verts_;
    std::vector<TriPolygon> polys_;
    TriBox box_{0, 0, 0, 0};
    TriBudget budget_{0};
};

} // namespace

void polygon_triangulator::triangulate(const std::vector<std::vector<point>>& polygons,
                                       std::vector<point>* triangles)
{
    if (triangles == nullptr) {
        return;
    }
    TriTriangulation triangulation(triangles);
    triangulation.run(polygons);
}

} // namespace tesselate
} // namespace gameswf
