#pragma once

#include "swf/shape/tess_point.h"
#include "swf/shape/trapezoid_accepter.h"
#include "swf/shape/triangle_receiver.h"

#include <string>
#include <vector>

namespace tess_test {

using gameswf::tesselate::point;
using gameswf::tesselate::trapezoid_span;

struct RecordedTrapezoid {
    int style;
    trapezoid_span span;
};

struct RecordedStrip {
    int style;
    std::vector<point> points;
};

class RecordingAccepter : public gameswf::tesselate::trapezoid_accepter {
public:
    void take_trapezoid(int style, const trapezoid_span& span) override { traps.push_back({style, span}); }
    void take_line_strip(int style, const point* points, int count) override
    {
        strips.push_back({style, std::vector<point>(points, points + count)});
    }

    std::vector<RecordedTrapezoid> traps;
    std::vector<RecordedStrip> strips;
};

struct RecordedTriangles {
    int style;
    int announced;
    std::vector<point> points;
};

// Records the calls of a triangle tesselator, with the order of the calls as
// letters: b begin, t take, e end, l line strip, d shape done.
class RecordingReceiver : public gameswf::tesselate::triangle_receiver {
public:
    void begin_triangles(int style, int triangle_count) override
    {
        calls += 'b';
        lists.push_back({style, triangle_count, {}});
    }
    void take_triangles(const point* points, int point_count) override
    {
        calls += 't';
        if (!lists.empty()) {
            lists.back().points.insert(lists.back().points.end(), points, points + point_count);
        }
    }
    void end_triangles() override { calls += 'e'; }
    void take_line_strip(int style, const point* points, int count) override
    {
        calls += 'l';
        strips.push_back({style, std::vector<point>(points, points + count)});
    }
    void shape_done() override { calls += 'd'; }

    std::string calls;
    std::vector<RecordedTriangles> lists;
    std::vector<RecordedStrip> strips;
};

// Twice the signed area of a triangle: positive on the filled side.
inline double doubleArea(const point& p, const point& v, const point& n)
{
    return (double(v.x) - p.x) * (double(n.y) - p.y) - (double(n.x) - p.x) * (double(v.y) - p.y);
}

// Sum of the signed areas of a list of triangles (three points each).
inline double triangleArea(const std::vector<point>& tris)
{
    double sum = 0.0;
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        sum += doubleArea(tris[i], tris[i + 1], tris[i + 2]);
    }
    return sum / 2.0;
}

// Area of a ring (positive when oriented like the filled side).
inline double ringArea(const std::vector<point>& ring)
{
    double sum = 0.0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const point& a = ring[i];
        const point& b = ring[(i + 1) % ring.size()];
        sum += double(a.x) * b.y - double(b.x) * a.y;
    }
    return sum / 2.0;
}

} // namespace tess_test
