#include "TessRecorders.h"

#include "swf/shape/curve_flattener.h"
#include "swf/shape/strip_joiner.h"
#include "swf/shape/trapezoid_tesselator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace tess_test {

using gameswf::tesselate::strip_joiner;
using gameswf::tesselate::trapezoid_tesselator;

namespace {

// One closed path through the points with the given SWF fill numbers.
void addTrapezoidPolygon(trapezoid_tesselator& tess, const std::vector<point>& pts, int left, int right,
                         int line = 0)
{
    tess.start_trapezoid_path(left, right, line, pts[0].x, pts[0].y);
    for (size_t i = 1; i <= pts.size(); ++i) {
        const point& p = pts[i % pts.size()];
        tess.add_trapezoid_line(p.x, p.y);
    }
    tess.end_trapezoid_path();
}

RecordingAccepter tesselateTrapezoidPolygons(const std::vector<std::vector<point>>& polys, int left, int right)
{
    RecordingAccepter accepter;
    trapezoid_tesselator tess;
    tess.start_trapezoid_shape(&accepter, 1.0f);
    for (const auto& poly : polys) {
        addTrapezoidPolygon(tess, poly, left, right);
    }
    tess.finish_trapezoid_shape();
    return accepter;
}

double trapezoidArea(const RecordingAccepter& accepter)
{
    double sum = 0.0;
    for (const auto& t : accepter.traps) {
        sum += ((t.span.rx0 - t.span.lx0) + (t.span.rx1 - t.span.lx1)) * 0.5 * (t.span.y1 - t.span.y0);
    }
    return sum;
}

const std::vector<point> kSquare = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
const std::vector<point> kHole = {{25, 25}, {25, 75}, {75, 75}, {75, 25}};

} // namespace

TEST(TrapezoidTesselator, FilledSquareIsOneTrapezoidEitherWayRound)
{
    std::vector<point> reversed(kSquare.rbegin(), kSquare.rend());
    for (const auto& ring : {kSquare, reversed}) {
        for (int side = 0; side < 2; ++side) {
            const RecordingAccepter accepter =
                tesselateTrapezoidPolygons({ring}, side == 0 ? 1 : 0, side == 0 ? 0 : 1);
            ASSERT_EQ(accepter.traps.size(), 1u);
            const auto& t = accepter.traps[0];
            EXPECT_EQ(t.style, 0);
            EXPECT_FLOAT_EQ(t.span.y0, 0);
            EXPECT_FLOAT_EQ(t.span.y1, 100);
            EXPECT_FLOAT_EQ(t.span.lx0, 0);
            EXPECT_FLOAT_EQ(t.span.lx1, 0);
            EXPECT_FLOAT_EQ(t.span.rx0, 100);
            EXPECT_FLOAT_EQ(t.span.rx1, 100);
            EXPECT_TRUE(accepter.strips.empty());
        }
    }
}

TEST(TrapezoidTesselator, FillCoverageOfShapes)
{
    struct Case {
        const char* name;
        std::vector<std::vector<point>> polys;
        size_t traps;
        double area;
    };
    const Case cases[] = {
        {"triangle", {{{0, 0}, {100, 100}, {0, 100}}}, 1, 5000},
        {"diamond", {{{50, 0}, {100, 50}, {50, 100}, {0, 50}}}, 2, 5000},
        // The hole runs the other way round, its fill facing outwards: the
        // middle band becomes two trapezoids.
        {"square with hole", {kSquare, kHole}, 4, 10000 - 2500},
        {"two squares side by side", {{{0, 0}, {40, 0}, {40, 100}, {0, 100}}, {{60, 0}, {100, 0}, {100, 100}, {60, 100}}},
         2, 8000},
        {"flat", {{{0, 0}, {100, 0}}}, 0, 0},
    };
    for (const Case& c : cases) {
        const RecordingAccepter accepter = tesselateTrapezoidPolygons(c.polys, 0, 1);
        EXPECT_EQ(accepter.traps.size(), c.traps) << c.name;
        EXPECT_NEAR(trapezoidArea(accepter), c.area, 1e-3) << c.name;
        for (const auto& t : accepter.traps) {
            EXPECT_LE(t.span.y0, t.span.y1) << c.name;
            EXPECT_LE(t.span.lx0, t.span.rx0) << c.name;
        }
    }
}

TEST(TrapezoidTesselator, StylesFollowTheSideAndTheDirection)
{
    // Two squares sharing the edge x = 50: style 1 on the left, style 2 on
    // the right, each edge its own path. The shared edge is given top to
    // bottom with fills (1, 2) or bottom to top with (2, 1): both are stored
    // alike and give the same trapezoids.
    struct Edge {
        point a, b;
        int left, right;
    };
    for (bool upwards : {false, true}) {
        const Edge shared = upwards ? Edge{{50, 100}, {50, 0}, 2, 1} : Edge{{50, 0}, {50, 100}, 1, 2};
        const Edge edges[] = {
            {{0, 0}, {0, 100}, 0, 1},
            shared,
            {{100, 100}, {100, 0}, 0, 2},
            // Horizontal edges add nothing to the fill.
            {{0, 0}, {100, 0}, 1, 0},
            {{0, 100}, {100, 100}, 0, 1},
        };
        RecordingAccepter accepter;
        trapezoid_tesselator tess;
        tess.start_trapezoid_shape(&accepter, 1.0f);
        for (const Edge& e : edges) {
            tess.start_trapezoid_path(e.left, e.right, 0, e.a.x, e.a.y);
            tess.add_trapezoid_line(e.b.x, e.b.y);
            tess.end_trapezoid_path();
        }
        tess.finish_trapezoid_shape();
        ASSERT_EQ(accepter.traps.size(), 2u) << upwards;
        // The leftmost edge has no left fill and a right one: every piece
        // contributes its right style.
        EXPECT_EQ(accepter.traps[0].style, 0) << upwards;
        EXPECT_FLOAT_EQ(accepter.traps[0].span.lx0, 0);
        EXPECT_FLOAT_EQ(accepter.traps[0].span.rx0, 50);
        EXPECT_EQ(accepter.traps[1].style, 1) << upwards;
        EXPECT_FLOAT_EQ(accepter.traps[1].span.lx0, 50);
        EXPECT_FLOAT_EQ(accepter.traps[1].span.rx1, 100);
    }
}

TEST(TrapezoidTesselator, SingleFilledEdgeGivesNoTrapezoid)
{
    RecordingAccepter accepter;
    trapezoid_tesselator tess;
    tess.start_trapezoid_shape(&accepter, 1.0f);
    tess.start_trapezoid_path(1, 2, 0, 0, 0);
    tess.add_trapezoid_line(30, 100);
    tess.end_trapezoid_path();
    tess.finish_trapezoid_shape();
    EXPECT_TRUE(accepter.traps.empty());
    EXPECT_TRUE(accepter.strips.empty());
}

TEST(TrapezoidTesselator, UnfilledShapesGiveOnlyLineStrips)
{
    RecordingAccepter accepter;
    trapezoid_tesselator tess;
    tess.start_trapezoid_shape(&accepter, 1.0f);
    addTrapezoidPolygon(tess, kSquare, 0, 0, 3);
    // A horizontal edge appears in its line strip.
    tess.start_trapezoid_path(0, 0, 1, 0, 50);
    tess.add_trapezoid_line(100, 50);
    tess.end_trapezoid_path();
    // A path of one point makes no strip; neither does a path without line.
    tess.start_trapezoid_path(0, 0, 1, 5, 5);
    tess.end_trapezoid_path();
    tess.start_trapezoid_path(0, 0, 0, 5, 5);
    tess.add_trapezoid_line(10, 10);
    tess.end_trapezoid_path();
    tess.finish_trapezoid_shape();

    EXPECT_TRUE(accepter.traps.empty());
    ASSERT_EQ(accepter.strips.size(), 2u);
    EXPECT_EQ(accepter.strips[0].style, 2);
    ASSERT_EQ(accepter.strips[0].points.size(), 5u);
    EXPECT_FLOAT_EQ(accepter.strips[0].points[4].x, 0);
    EXPECT_FLOAT_EQ(accepter.strips[0].points[4].y, 0);
    EXPECT_EQ(accepter.strips[1].style, 0);
    ASSERT_EQ(accepter.strips[1].points.size(), 2u);
    EXPECT_FLOAT_EQ(accepter.strips[1].points[1].x, 100);
}

TEST(TrapezoidTesselator, ToleranceAtOrBelowZeroMeansOne)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::pair<float, float> cases[] = {{0.0f, 1.0f}, {-3.0f, 1.0f}, {nan, 1.0f}, {0.25f, 0.25f}, {20.0f, 20.0f}};
    for (const auto& c : cases) {
        RecordingAccepter accepter;
        trapezoid_tesselator tess;
        tess.start_trapezoid_shape(&accepter, c.first);
        EXPECT_FLOAT_EQ(tess.tolerance(), c.second) << c.first;
        tess.finish_trapezoid_shape();
    }
}

TEST(TrapezoidTesselator, CurvesFlattenByTolerance)
{
    // From (0, 0) through control (100, 200) to (200, 0): the chord's middle
    // is 100 twips from the curve; each halving divides that by four. The
    // test is strict: a tolerance equal to the distance halves once more.
    const std::pair<float, size_t> cases[] = {{200, 1}, {100, 2}, {50, 2}, {25, 4}, {20, 4}, {5, 8}, {1.5, 16}};
    for (const auto& c : cases) {
        RecordingAccepter accepter;
        trapezoid_tesselator tess;
        tess.start_trapezoid_shape(&accepter, c.first);
        tess.start_trapezoid_path(0, 0, 1, 0, 0);
        tess.add_trapezoid_curve(100, 200, 200, 0);
        EXPECT_EQ(static_cast<size_t>(tess.edge_count()), c.second) << c.first;
        tess.end_trapezoid_path();
        tess.finish_trapezoid_shape();
        ASSERT_EQ(accepter.strips.size(), 1u);
        const auto& pts = accepter.strips[0].points;
        ASSERT_EQ(pts.size(), c.second + 1) << c.first;
        for (size_t i = 1; i < pts.size(); ++i) {
            EXPECT_LT(pts[i - 1].x, pts[i].x) << "pieces in curve order";
            // Every point lies on the parabola y = 2x - x^2 / 100.
            EXPECT_NEAR(pts[i].y, 2 * pts[i].x - pts[i].x * pts[i].x / 100, 1e-3);
        }
        EXPECT_EQ(pts.back().x, 200.0f);
        EXPECT_EQ(pts.back().y, 0.0f);
    }
}

TEST(TrapezoidTesselator, CurveWithControlOnAnchorIsOneLine)
{
    RecordingAccepter accepter;
    trapezoid_tesselator tess;
    tess.start_trapezoid_shape(&accepter, 0.001f);
    tess.start_trapezoid_path(0, 0, 1, 0, 0);
    tess.add_trapezoid_curve(500, 300, 500, 300);
    EXPECT_EQ(tess.edge_count(), 1);
    tess.end_trapezoid_path();
    tess.finish_trapezoid_shape();
}

TEST(TrapezoidTesselator, HostileShapesAreBounded)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();

    // A tolerance near 0 on a huge curve stops at the halving depth cap.
    {
        RecordingAccepter accepter;
        trapezoid_tesselator tess;
        tess.start_trapezoid_shape(&accepter, 1e-30f);
        tess.start_trapezoid_path(1, 0, 1, -1e9f, 0);
        tess.add_trapezoid_curve(0, 1e9f, 1e9f, 0);
        EXPECT_EQ(tess.edge_count(), 1 << gameswf::tesselate::curve_flattener::max_depth);
        tess.add_trapezoid_line(-1e9f, 0);
        tess.end_trapezoid_path();
        tess.finish_trapezoid_shape();
        EXPECT_FALSE(accepter.traps.empty());
    }
    // NaN and infinite coordinates give finite trapezoids.
    {
        RecordingAccepter accepter;
        trapezoid_tesselator tess;
        tess.start_trapezoid_shape(&accepter, 1.0f);
        tess.start_trapezoid_path(0, 1, 1, nan, 0);
        tess.add_trapezoid_line(100, nan);
        tess.add_trapezoid_curve(nan, inf, -inf, 100);
        tess.add_trapezoid_line(0, 100);
        tess.add_trapezoid_line(nan, 0);
        tess.end_trapezoid_path();
        tess.finish_trapezoid_shape();
        for (const auto& t : accepter.traps) {
            for (float v : {t.span.y0, t.span.y1, t.span.lx0, t.span.lx1, t.span.rx0, t.span.rx1}) {
                EXPECT_TRUE(std::isfinite(v));
            }
        }
        ASSERT_EQ(accepter.strips.size(), 1u);
        for (const point& p : accepter.strips[0].points) {
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        }
    }
    // Edges beyond the cap are dropped; a sweep with every edge active in
    // every band ends within its work budget.
    {
        RecordingAccepter accepter;
        trapezoid_tesselator tess;
        tess.start_trapezoid_shape(&accepter, 1.0f);
        const int n = trapezoid_tesselator::max_edges + 1000;
        tess.start_trapezoid_path(0, 1, 0, 0, 0);
        for (int i = 0; i < n; ++i) {
            // Tall zigzag: each edge spans nearly the whole height.
            tess.add_trapezoid_line(float(i + 1), (i % 2 == 0) ? 1e6f + float(i) : float(i));
        }
        EXPECT_EQ(tess.edge_count(), trapezoid_tesselator::max_edges);
        tess.end_trapezoid_path();
        tess.finish_trapezoid_shape();
        EXPECT_EQ(tess.edge_count(), 0);
    }
}

TEST(StripJoiner, StripVertexCounts)
{
    struct Case {
        const char* name;
        std::vector<std::vector<point>> polys;
        size_t vertices;
    };
    const Case cases[] = {
        {"square", {kSquare}, 4},
        // A vertex halfway down the right side makes two stacked bands that
        // share their edge: 4 + 2.
        {"stacked", {{{0, 0}, {100, 0}, {100, 50}, {100, 100}, {0, 100}}}, 6},
        // Two trapezoids side by side in one band: 4 + 2 + 4.
        {"side by side", {{{0, 0}, {40, 0}, {40, 100}, {0, 100}}, {{60, 0}, {100, 0}, {100, 100}, {60, 100}}}, 10},
        // Top, left, right, bottom around a hole: 4 + 6 + 6 + 6.
        {"with hole", {kSquare, kHole}, 22},
    };
    for (const Case& c : cases) {
        const RecordingAccepter accepter = tesselateTrapezoidPolygons(c.polys, 0, 1);
        strip_joiner joiner;
        for (const auto& t : accepter.traps) {
            joiner.add_trapezoid(t.style, t.span);
        }
        ASSERT_EQ(joiner.strips().size(), 1u) << c.name;
        EXPECT_EQ(joiner.strips().at(0).size(), c.vertices) << c.name;
        EXPECT_EQ(strip_joiner::to_sint16(joiner.strips().at(0)).size(), 2 * c.vertices) << c.name;
    }
}

TEST(StripJoiner, ContinuingAndTurnedStrips)
{
    strip_joiner joiner;
    joiner.add_trapezoid(2, {0, 10, 0, 0, 10, 10});
    // Top equal to the strip's end in reverse order: the strip repeats its
    // second-to-last point, then takes the bottom pair.
    joiner.add_trapezoid(2, {10, 20, 10, 10, 0, 0});
    const std::vector<point> expected = {{0, 0}, {10, 0}, {0, 10}, {10, 10}, {0, 10}, {10, 20}, {0, 20}};
    ASSERT_EQ(joiner.strips().size(), 1u);
    const auto& strip = joiner.strips().at(2);
    ASSERT_EQ(strip.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(strip[i].x, expected[i].x) << i;
        EXPECT_EQ(strip[i].y, expected[i].y) << i;
    }
}

TEST(StripJoiner, SixteenBitSaturation)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::pair<float, int> cases[] = {
        {40000.0f, 32767},  {-40000.0f, -32768}, {32767.9f, 32767}, {-32768.9f, -32768}, {1.9f, 1},
        {-1.9f, -1},        {0.0f, 0},           {nan, -32768},     {inf, 32767},        {-inf, -32768},
        {3e9f, 32767},      {-3e9f, -32768},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(strip_joiner::to_sint16(c.first), c.second) << c.first;
    }
    // Through the tesselator: a square reaching x = 40000 saturates there.
    const RecordingAccepter accepter =
        tesselateTrapezoidPolygons({{{-40000, 0}, {40000, 0}, {40000, 100}, {-40000, 100}}}, 0, 1);
    strip_joiner joiner;
    for (const auto& t : accepter.traps) {
        joiner.add_trapezoid(t.style, t.span);
    }
    const std::vector<int16_t> values = strip_joiner::to_sint16(joiner.strips().at(0));
    const std::vector<int16_t> expected = {-32768, 0, 32767, 0, -32768, 100, 32767, 100};
    EXPECT_EQ(values, expected);
}

} // namespace tess_test
