#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "swf/shape/shape_character_def.h"

using gameswf::compute_path_bounds;
using gameswf::shape_character_def;
using gameswf::shape_edge;
using gameswf::shape_path;

namespace {

shape_edge lineEdge(float x, float y)
{
    return {x, y, x, y};
}

shape_path rectPath(float x0, float y0, float x1, float y1, int fill0 = 1)
{
    shape_path p;
    p.fill0 = fill0;
    p.ax = x0;
    p.ay = y0;
    p.edges = {lineEdge(x1, y0), lineEdge(x1, y1), lineEdge(x0, y1), lineEdge(x0, y0)};
    return p;
}

void setBounds(shape_character_def& s, float x0, float x1, float y0, float y1)
{
    s.bounds = gameswf::rect(x0, x1, y0, y1);
}

}  // namespace

TEST(ShapeHitTest, PointTests)
{
    struct Case {
        const char* what;
        float x;
        float y;
        bool hit;
    };

    // A 1000 x 1000 frame with a square hole: small enough for the disc.
    shape_character_def frame;
    frame.paths = {rectPath(0, 0, 1000, 1000), rectPath(300, 300, 700, 700)};
    setBounds(frame, 0, 1000, 0, 1000);
    const Case small[] = {
        {"inside the frame", 100, 100, true},
        {"in the hole, within the disc", 500, 500, true},
        {"just outside the bounds, within the disc", 1050, 500, true},
        {"outside the bounds and the disc", 1150, 500, false},
    };
    for (const Case& c : small) {
        EXPECT_EQ(frame.hit_test_local(c.x, c.y), c.hit) << c.what;
    }

    // 1200 twips wide: no disc, the hole is a hole.
    // Its right side has a vertex at y = 600 joining two edges.
    shape_character_def big;
    big.paths = {rectPath(0, 0, 1200, 1200), rectPath(300, 300, 900, 900)};
    big.paths[0].edges = {lineEdge(1200, 0), lineEdge(1200, 600), lineEdge(1200, 1200), lineEdge(0, 1200),
                          lineEdge(0, 0)};
    setBounds(big, 0, 1200, 0, 1200);
    const Case large[] = {
        {"in the hole", 600, 600, false},
        {"inside the frame", 100, 600, true},
        {"level with the vertex joining two edges", 100, 600, true},
        {"right of everything", 1199, 1250, false},
    };
    for (const Case& c : large) {
        EXPECT_EQ(big.hit_test_local(c.x, c.y), c.hit) << c.what;
    }

    // Two overlapping filled squares: inside both is an even crossing count.
    shape_character_def overlap;
    overlap.paths = {rectPath(0, 0, 2000, 2000), rectPath(1000, 1000, 3000, 3000)};
    setBounds(overlap, 0, 3000, 0, 3000);
    EXPECT_FALSE(overlap.hit_test_local(1500, 1500));
    EXPECT_TRUE(overlap.hit_test_local(500, 500));
    EXPECT_TRUE(overlap.hit_test_local(2500, 2500));

    // A path closed by new styles (styles -1) takes no part in the count.
    shape_character_def closed;
    closed.paths = {rectPath(0, 0, 2000, 2000, -1)};
    setBounds(closed, 0, 2000, 0, 2000);
    EXPECT_FALSE(closed.hit_test_local(500, 500));
    // Fill only on the FillStyle1 side (fill0 = 0) still counts.
    closed.paths[0].fill0 = 0;
    EXPECT_TRUE(closed.hit_test_local(500, 500));
}

TEST(ShapeHitTest, CurvedEdgesCountTheirCrossings)
{
    // A lens: straight bottom from (0, 2000) to (4000, 2000), curve back
    // through the control point (2000, -2000) (its top at y = 0).
    shape_character_def lens;
    shape_path p;
    p.fill0 = 1;
    p.ax = 0;
    p.ay = 2000;
    p.edges = {lineEdge(4000, 2000), {2000, -2000, 0, 2000}};
    lens.paths = {p};
    setBounds(lens, 0, 4000, 0, 2000);
    struct Case {
        float x;
        float y;
        bool hit;
    };
    const Case cases[] = {
        {2000, 100, true},    // just under the top of the curve
        {2000, -100, false},  // above it (outside the bounds)
        {300, 1000, false},   // left of the curve at that height
        {1000, 1000, true},
        {3900, 1900, true},
        {3900, 1000, false},  // right of the curve
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lens.hit_test_local(c.x, c.y), c.hit) << c.x << ", " << c.y;
    }
}

TEST(ShapeHitTest, PathBoundsLeaveOutControlPoints)
{
    shape_path curve;
    curve.ax = 0;
    curve.ay = 0;
    curve.edges = {{500, -900, 1000, 0}};
    const gameswf::rect r = compute_path_bounds({curve});
    EXPECT_EQ(r.m_x_min, 0.0f);
    EXPECT_EQ(r.m_x_max, 1000.0f);
    EXPECT_EQ(r.m_y_min, 0.0f);
    EXPECT_EQ(r.m_y_max, 0.0f);

    const gameswf::rect none = compute_path_bounds({});
    EXPECT_EQ(none.m_x_min, std::numeric_limits<float>::max());
    EXPECT_EQ(none.m_x_max, -std::numeric_limits<float>::max());

    shape_character_def unread;
    gameswf::rect b(1, 2, 3, 4);
    unread.local_bounds(&b);
    EXPECT_EQ(b, gameswf::rect());
    // Never read: only the disc around (0, 0) answers.
    EXPECT_TRUE(unread.hit_test_local(100, 100));
    EXPECT_FALSE(unread.hit_test_local(700, 0));
}
