#include "TessRecorders.h"

#include "swf/shape/curve_flattener.h"
#include "swf/shape/polygon_triangulator.h"
#include "swf/shape/tesselating_shape.h"
#include "swf/shape/trapezoid_tesselator.h"
#include "swf/shape/triangle_tesselator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace tess_test {

using gameswf::tesselate::trapezoid_tesselator;
using gameswf::tesselate::triangle_tesselator;

namespace {

struct TestPath {
    int left;
    int right;
    int line;
    std::vector<point> points;
    bool new_shape = false;
};

// A shape made of straight paths, walked the way shape definitions walk
// theirs: a new-shape path finishes the shape and starts the next one.
class TestShape : public gameswf::tesselate::tesselating_shape {
public:
    explicit TestShape(std::vector<TestPath> paths)
        : paths_(std::move(paths))
    {
    }

    void tesselate_to_trapezoids(gameswf::tesselate::trapezoid_accepter* accepter, float tolerance) const override
    {
        trapezoid_tesselator tess;
        tess.start_trapezoid_shape(accepter, tolerance);
        for (const TestPath& p : paths_) {
            if (p.new_shape) {
                tess.finish_trapezoid_shape();
                tess.start_trapezoid_shape(accepter, tolerance);
                continue;
            }
            tess.start_trapezoid_path(p.left, p.right, p.line, p.points[0].x, p.points[0].y);
            for (size_t i = 1; i < p.points.size(); ++i) {
                tess.add_trapezoid_line(p.points[i].x, p.points[i].y);
            }
            tess.end_trapezoid_path();
        }
        tess.finish_trapezoid_shape();
    }

    void tesselate_to_triangles(gameswf::tesselate::triangle_receiver* receiver, float tolerance) const override
    {
        triangle_tesselator tess;
        tess.start_triangle_shape(receiver, tolerance);
        for (const TestPath& p : paths_) {
            if (p.new_shape) {
                tess.finish_triangle_shape();
                tess.start_triangle_shape(receiver, tolerance);
                continue;
            }
            tess.start_triangle_path(p.left, p.right, p.line, p.points[0].x, p.points[0].y);
            for (size_t i = 1; i < p.points.size(); ++i) {
                tess.add_triangle_line(p.points[i].x, p.points[i].y);
            }
            tess.end_triangle_path();
        }
        tess.finish_triangle_shape();
    }

private:
    std::vector<TestPath> paths_;
};

// Corners of a square in the order whose right side is filled.
std::vector<point> squareLoop(float x, float y, float size)
{
    return {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}, {x, y}};
}

RecordingReceiver triangulateShape(const std::vector<TestPath>& paths)
{
    RecordingReceiver receiver;
    TestShape(paths).tesselate_to_triangles(&receiver, 1.0f);
    return receiver;
}

struct JoinReferenceLoop {
    int right;
    bool closed;
    std::vector<point> points;
};

bool loopSamePoint(const point& a, const point& b)
{
    return a.x == b.x && a.y == b.y;
}

// The loop building of a shape done step by step: one fill per path, then
// passes over all paths that restart after every change, then one polygon
// set per fill in path order.
std::vector<std::pair<int, std::vector<point>>> referenceTriangles(const std::vector<TestPath>& paths)
{
    std::vector<JoinReferenceLoop> loops;
    std::vector<int> lefts;
    for (const TestPath& p : paths) {
        loops.push_back({p.right - 1, false, p.points});
        lefts.push_back(p.left - 1);
    }
    const size_t initial = loops.size();
    for (size_t i = 0; i < initial; ++i) {
        if (lefts[i] < 0) {
            continue;
        }
        if (loops[i].right == -1) {
            loops[i].right = lefts[i];
            std::reverse(loops[i].points.begin(), loops[i].points.end());
        } else {
            loops.push_back({lefts[i], false, std::vector<point>(loops[i].points.rbegin(), loops[i].points.rend())});
        }
    }
    for (bool changed = true; changed;) {
        changed = false;
        for (size_t i = 0; i < loops.size() && !changed; ++i) {
            JoinReferenceLoop& a = loops[i];
            if (a.closed || a.right == -1 || a.points.empty()) {
                continue;
            }
            if (loopSamePoint(a.points.front(), a.points.back())) {
                a.closed = changed = true;
                break;
            }
            for (size_t j = 0; j < loops.size() && !changed; ++j) {
                JoinReferenceLoop& b = loops[j];
                if (j == i || b.closed || b.right != a.right || b.points.empty()) {
                    continue;
                }
                if (loopSamePoint(b.points.front(), a.points.back())) {
                    a.points.insert(a.points.end(), b.points.begin() + 1, b.points.end());
                    b.right = -1;
                    changed = true;
                } else if (loopSamePoint(b.points.back(), a.points.front())) {
                    if (a.points.size() >= 2) {
                        b.points.insert(b.points.end(), a.points.begin() + 1, a.points.end());
                    }
                    a.right = -1;
                    changed = true;
                }
            }
        }
    }
    std::vector<std::pair<int, std::vector<point>>> result;
    std::vector<bool> used(loops.size(), false);
    for (size_t i = 0; i < loops.size(); ++i) {
        if (!loops[i].closed || used[i] || loops[i].right < 0 || loops[i].points.empty()) {
            continue;
        }
        std::vector<std::vector<point>> set;
        for (size_t j = i; j < loops.size(); ++j) {
            if (!used[j] && loops[j].closed && loops[j].right == loops[i].right && !loops[j].points.empty()) {
                used[j] = true;
                set.emplace_back(loops[j].points.begin(), loops[j].points.end() - 1);
            }
        }
        std::vector<point> tris;
        gameswf::tesselate::polygon_triangulator::triangulate(set, &tris);
        if (!tris.empty()) {
            result.emplace_back(loops[i].right, tris);
        }
    }
    return result;
}

} // namespace

TEST(TriangleTesselator, JoiningMatchesStepByStepPasses)
{
    // Random short paths between the points of a small lattice, so that
    // many ends meet: the joined loops, and thus the triangles, must be
    // those of the step-by-step passes.
    std::mt19937 random(99);
    std::uniform_int_distribution<int> coord(0, 3);
    std::uniform_int_distribution<int> fill(0, 2);
    std::uniform_int_distribution<int> length(1, 3);
    for (int round = 0; round < 300; ++round) {
        std::vector<TestPath> paths;
        const int count = 2 + round % 30;
        for (int k = 0; k < count; ++k) {
            TestPath p{fill(random), fill(random), 0, {}};
            const int n = length(random) + 1;
            for (int i = 0; i < n; ++i) {
                p.points.push_back(point{float(100 * coord(random)), float(100 * coord(random))});
            }
            paths.push_back(p);
        }
        const auto expected = referenceTriangles(paths);
        const RecordingReceiver r = triangulateShape(paths);
        ASSERT_EQ(r.lists.size(), expected.size()) << "round " << round;
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(r.lists[i].style, expected[i].first) << "round " << round;
            ASSERT_EQ(r.lists[i].points.size(), expected[i].second.size()) << "round " << round;
            for (size_t k = 0; k < expected[i].second.size(); ++k) {
                EXPECT_TRUE(loopSamePoint(r.lists[i].points[k], expected[i].second[k])) << "round " << round;
            }
        }
    }
}

TEST(TriangleTesselator, SquareSidesInAnyOrderJoinIntoOneLoop)
{
    const std::vector<point> c = squareLoop(0, 0, 100);
    const int orders[][4] = {{0, 1, 2, 3}, {2, 0, 3, 1}, {3, 2, 1, 0}, {1, 3, 0, 2}};
    for (const auto& order : orders) {
        std::vector<TestPath> paths;
        for (int side : order) {
            paths.push_back({0, 3, 0, {c[size_t(side)], c[size_t(side) + 1]}});
        }
        const RecordingReceiver r = triangulateShape(paths);
        EXPECT_EQ(r.calls, "bted");
        ASSERT_EQ(r.lists.size(), 1u);
        EXPECT_EQ(r.lists[0].style, 2);
        EXPECT_EQ(r.lists[0].announced, 2);
        EXPECT_EQ(r.lists[0].points.size(), 6u);
        EXPECT_NEAR(triangleArea(r.lists[0].points), 10000, 1e-6);
    }
}

TEST(TriangleTesselator, FillSidesAndLoops)
{
    const std::vector<point> square = squareLoop(0, 0, 100);
    std::vector<point> turned(square.rbegin(), square.rend());
    struct Case {
        const char* name;
        std::vector<TestPath> paths;
        const char* calls;
        std::vector<std::pair<int, double>> lists; // style, area
    };
    const Case cases[] = {
        {"right fill", {{0, 1, 0, square}}, "bted", {{0, 10000}}},
        {"left fill, turned round", {{1, 0, 0, turned}}, "bted", {{0, 10000}}},
        // Fills on both sides: two loops of opposite order; only the one
        // whose fill faces inwards covers area.
        {"both sides", {{4, 2, 0, square}}, "bted", {{1, 10000}}},
        {"both sides turned", {{4, 2, 0, turned}}, "bted", {{3, 10000}}},
        {"open path", {{0, 1, 0, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}}}, "d", {}},
        {"no fill, lines", {{0, 0, 2, square}, {0, 0, 0, square}}, "ld", {}},
        {"two squares, one fill", {{0, 1, 0, square}, {0, 1, 0, squareLoop(200, 0, 50)}}, "bted", {{0, 12500}}},
        {"two fills in path order",
         {{0, 2, 0, squareLoop(200, 0, 50)}, {0, 1, 0, square}, {0, 2, 0, squareLoop(300, 0, 10)}},
         "btebted",
         {{1, 2600}, {0, 10000}}},
        {"nothing", {}, "d", {}},
    };
    for (const Case& c : cases) {
        const RecordingReceiver r = triangulateShape(c.paths);
        EXPECT_EQ(r.calls, c.calls) << c.name;
        ASSERT_EQ(r.lists.size(), c.lists.size()) << c.name;
        for (size_t i = 0; i < c.lists.size(); ++i) {
            EXPECT_EQ(r.lists[i].style, c.lists[i].first) << c.name;
            EXPECT_EQ(size_t(r.lists[i].announced) * 3, r.lists[i].points.size()) << c.name;
            EXPECT_NEAR(triangleArea(r.lists[i].points), c.lists[i].second, 1e-6) << c.name;
        }
    }
}

TEST(TriangleTesselator, LineStripsComeWhilePathsAreAdded)
{
    RecordingReceiver receiver;
    triangle_tesselator tess;
    tess.start_triangle_shape(&receiver, 1.0f);
    tess.start_triangle_path(0, 1, 3, 0, 0);
    tess.add_triangle_line(100, 0);
    tess.add_triangle_line(100, 100);
    tess.add_triangle_line(0, 0);
    tess.end_triangle_path();
    EXPECT_EQ(receiver.calls, "l");
    tess.start_triangle_path(0, 0, 1, 5, 5); // a single point: no strip
    tess.end_triangle_path();
    tess.finish_triangle_shape();
    EXPECT_EQ(receiver.calls, "lbted");
    ASSERT_EQ(receiver.strips.size(), 1u);
    EXPECT_EQ(receiver.strips[0].style, 2);
    EXPECT_EQ(receiver.strips[0].points.size(), 4u);
    EXPECT_TRUE(tess.paths().empty());
}

TEST(TriangleTesselator, NewShapePathsFinishEachShape)
{
    const std::vector<point> square = squareLoop(0, 0, 100);
    TestPath separator{0, 0, 0, {}, true};
    const TestShape shape({{0, 1, 0, square}, separator, separator, {0, 0, 1, square}});
    RecordingReceiver triangles;
    shape.tesselate_to_triangles(&triangles, 0.0f);
    EXPECT_EQ(triangles.calls, "bteddld");

    RecordingAccepter trapezoids;
    shape.tesselate_to_trapezoids(&trapezoids, 0.0f);
    EXPECT_EQ(trapezoids.traps.size(), 1u);
    EXPECT_EQ(trapezoids.strips.size(), 1u);
}

TEST(TriangleTesselator, CurvesFlattenLikeTheTrapezoidTesselator)
{
    for (float tolerance : {0.0f, 1.5f, 20.0f, 200.0f}) {
        RecordingReceiver receiver;
        triangle_tesselator tess;
        tess.start_triangle_shape(&receiver, tolerance);
        tess.start_triangle_path(0, 0, 1, 0, 0);
        tess.add_triangle_curve(100, 200, 200, 0);
        tess.end_triangle_path();
        tess.finish_triangle_shape();

        RecordingAccepter accepter;
        trapezoid_tesselator trap;
        trap.start_trapezoid_shape(&accepter, tolerance);
        trap.start_trapezoid_path(0, 0, 1, 0, 0);
        trap.add_trapezoid_curve(100, 200, 200, 0);
        trap.end_trapezoid_path();
        trap.finish_trapezoid_shape();

        ASSERT_EQ(receiver.strips.size(), 1u);
        ASSERT_EQ(accepter.strips.size(), 1u);
        const auto& a = receiver.strips[0].points;
        const auto& b = accepter.strips[0].points;
        ASSERT_EQ(a.size(), b.size()) << tolerance;
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].x, b[i].x);
            EXPECT_EQ(a[i].y, b[i].y);
        }
    }
}

TEST(TriangleTesselator, CurvedFillIsTriangulated)
{
    // Four quadratic quarters with their controls on the corners of the
    // square around them: each covers r^2 / 2 plus two thirds of r^2 / 2,
    // 10 r^2 / 3 in all, which the triangles approach as the tolerance
    // shrinks.
    const float r = 1000.0f;
    double last_error = 1e30;
    for (float tolerance : {100.0f, 10.0f, 1.0f}) {
        RecordingReceiver receiver;
        triangle_tesselator tess;
        tess.start_triangle_shape(&receiver, tolerance);
        tess.start_triangle_path(0, 1, 0, r, 0);
        tess.add_triangle_curve(r, r, 0, r);
        tess.add_triangle_curve(-r, r, -r, 0);
        tess.add_triangle_curve(-r, -r, 0, -r);
        tess.add_triangle_curve(r, -r, r, 0);
        tess.end_triangle_path();
        tess.finish_triangle_shape();
        ASSERT_EQ(receiver.lists.size(), 1u);
        const double error = std::fabs(triangleArea(receiver.lists[0].points) - 10.0 / 3.0 * r * r);
        EXPECT_LT(error, last_error) << tolerance;
        last_error = error;
    }
    EXPECT_LT(last_error, 0.002 * r * r);
}

TEST(TriangleTesselator, HostileShapesAreBounded)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Tolerance 0 on a huge curve: capped halving depth.
    {
        RecordingReceiver receiver;
        triangle_tesselator tess;
        tess.start_triangle_shape(&receiver, 1e-30f);
        tess.start_triangle_path(0, 1, 1, -1e9f, 0);
        tess.add_triangle_curve(0, 1e9f, 1e9f, 0);
        tess.add_triangle_line(-1e9f, 0);
        EXPECT_EQ(tess.paths()[0].points.size(), size_t(1 << gameswf::tesselate::curve_flattener::max_depth) + 2);
        tess.end_triangle_path();
        tess.finish_triangle_shape();
        EXPECT_EQ(receiver.calls.back(), 'd');
    }
    // Points beyond the cap are dropped; NaN coordinates become finite.
    {
        RecordingReceiver receiver;
        triangle_tesselator tess;
        tess.start_triangle_shape(&receiver, 1.0f);
        tess.start_triangle_path(0, 1, 1, nan, nan);
        for (int i = 0; i < triangle_tesselator::max_points + 500; ++i) {
            tess.add_triangle_line(float(i % 977), (i % 3) ? nan : float(i % 631));
        }
        tess.add_triangle_line(nan, nan);
        EXPECT_EQ(tess.paths()[0].points.size(), size_t(triangle_tesselator::max_points));
        tess.end_triangle_path();
        tess.finish_triangle_shape();
        EXPECT_EQ(receiver.calls.back(), 'd');
        for (const auto& list : receiver.lists) {
            for (const point& p : list.points) {
                EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
            }
        }
    }
    // Thousands of one-edge paths that chain up in reverse order.
    {
        std::vector<TestPath> paths;
        const int n = 20000;
        for (int i = n - 1; i >= 0; --i) {
            const double a0 = 2 * M_PI * i / n;
            const double a1 = 2 * M_PI * (i + 1) / n;
            paths.push_back({0, 1, 0,
                             {{float(1000 * std::cos(a0)), float(1000 * std::sin(a0))},
                              {float(1000 * std::cos(a1)), float(1000 * std::sin(a1))}}});
        }
        // The last point of the last edge must meet the first exactly.
        paths.front().points[1] = paths.back().points[0];
        const RecordingReceiver r = triangulateShape(paths);
        EXPECT_EQ(r.calls, "bted");
        ASSERT_EQ(r.lists.size(), 1u);
        EXPECT_EQ(r.lists[0].announced, n - 2);
    }
}

} // namespace tess_test
