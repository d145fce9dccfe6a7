#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "swf/shape/canvas.h"
#include "swf/shape/mesh_set.h"

using gameswf::canvas;
using gameswf::rgba;

namespace {

// A path as the test expects it: styles, start, new-shape flag and anchors.
struct ExpectedPath {
    int fill0;
    int line;
    float ax;
    float ay;
    bool new_shape;
    std::vector<std::pair<float, float>> anchors;
};

const rgba kRed{255, 0, 0, 255};

}  // namespace

TEST(Canvas, PathsFromDrawingCalls)
{
    struct Case {
        const char* what;
        std::function<void(canvas&)> draw;
        std::vector<ExpectedPath> paths;
    };
    const Case cases[] = {
        {"lineTo without moveTo starts at (0, 0)",
         [](canvas& c) { c.line_to(100, 0); },
         {{0, 0, 0, 0, true, {{100, 0}}}}},
        {"moveTo to the pen continues the path",
         [](canvas& c) {
             c.line_to(100, 0);
             c.move_to(100, 0);
             c.line_to(100, 100);
         },
         {{0, 0, 0, 0, true, {{100, 0}, {100, 100}}}}},
        {"a filled triangle is closed by endFill",
         [](canvas& c) {
             c.begin_fill(kRed);
             c.line_to(100, 0);
             c.line_to(100, 100);
             c.line_to(0, 100);
             c.end_fill();
         },
         {{1, 0, 0, 0, true, {{100, 0}, {100, 100}, {0, 100}, {0, 0}}}}},
        {"a filled path back at its start gets no closing edge",
         [](canvas& c) {
             c.begin_fill(kRed);
             c.line_to(100, 0);
             c.line_to(0, 0);
             c.end_fill();
         },
         {{1, 0, 0, 0, true, {{100, 0}, {0, 0}}}}},
        {"curveTo after beginFill continues its path",
         [](canvas& c) {
             c.move_to(10, 10);
             c.begin_fill(kRed);
             c.curve_to(50, 0, 100, 10);
         },
         {{0, 0, 10, 10, false, {}}, {1, 0, 10, 10, true, {{100, 10}}}}},
        {"moveTo leaves an unfilled path open; beginFill closes even that",
         [](canvas& c) {
             c.set_line_style(20, kRed);
             c.line_to(100, 0);
             c.line_to(100, 100);
             c.move_to(0, 200);
             c.line_to(50, 200);
             c.line_to(50, 250);
             c.begin_fill(kRed);
         },
         {{0, 1, 0, 0, false, {{100, 0}, {100, 100}}},
          {0, 1, 0, 200, false, {{50, 200}, {50, 250}, {0, 200}}},
          {1, 1, 50, 250, true, {}}}},
        {"coordinates that are not finite are stored as 0",
         [](canvas& c) { c.line_to(std::nanf(""), INFINITY); },
         {{0, 0, 0, 0, true, {{0, 0}}}}},
    };
    for (const Case& c : cases) {
        canvas cv;
        c.draw(cv);
        ASSERT_EQ(cv.paths.size(), c.paths.size()) << c.what;
        for (size_t i = 0; i < c.paths.size(); ++i) {
            const auto& got = cv.paths[i];
            const ExpectedPath& want = c.paths[i];
            EXPECT_EQ(got.fill0, want.fill0) << c.what << " path " << i;
            EXPECT_EQ(got.line, want.line) << c.what << " path " << i;
            EXPECT_EQ(got.ax, want.ax) << c.what << " path " << i;
            EXPECT_EQ(got.ay, want.ay) << c.what << " path " << i;
            EXPECT_EQ(got.new_shape, want.new_shape) << c.what << " path " << i;
            ASSERT_EQ(got.edges.size(), want.anchors.size()) << c.what << " path " << i;
            for (size_t e = 0; e < want.anchors.size(); ++e) {
                EXPECT_EQ(got.edges[e].ax, want.anchors[e].first) << c.what;
                EXPECT_EQ(got.edges[e].ay, want.anchors[e].second) << c.what;
            }
        }
    }
}

TEST(Canvas, StylesBoundsAndMeshes)
{
    canvas cv;
    EXPECT_TRUE(cv.is_instance_of(19));
    EXPECT_TRUE(cv.is_instance_of(9));
    EXPECT_FALSE(cv.is_instance_of(18));

    cv.set_line_style(255 * 20, rgba{0, 0, 0, 127});
    cv.begin_fill(kRed);
    cv.line_to(1000, 0);
    cv.curve_to(1500, 500, 1000, 1000);
    cv.line_to(0, 1000);
    cv.end_fill();
    ASSERT_EQ(cv.line_styles.size(), 1u);
    EXPECT_EQ(cv.line_styles[0].width, 5100);
    EXPECT_EQ(cv.line_styles[0].color.a, 127);
    ASSERT_EQ(cv.fill_styles.size(), 1u);
    EXPECT_EQ(cv.fill_styles[0].color.r, 255);

    gameswf::rect r;
    cv.local_bounds(&r);
    EXPECT_EQ(r, gameswf::rect(0, 1000, 0, 1000));  // the control point is left out

    // The filled path starts a sub-shape of its own and is drawn.
    gameswf::mesh_set set(&cv, 5.0f, 1, 1);
    ASSERT_EQ(set.layers.size(), 1u);
    ASSERT_EQ(set.layers[0].meshes.size(), 1u);
    EXPECT_FALSE(set.layers[0].meshes[0]->triangle_strip.empty());
    EXPECT_EQ(set.layers[0].outline_strips.size(), 1u);

    // Editing drops the cached meshes.
    cv.draw_with_cache(gameswf::matrix(), gameswf::cxform(), cv.fill_styles, cv.line_styles, 0, 1.0f);
    EXPECT_EQ(cv.mesh_cache.size(), 1u);
    cv.line_to(5, 5);
    EXPECT_TRUE(cv.mesh_cache.empty());
}
