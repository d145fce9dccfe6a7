#include "TessRecorders.h"

#include "swf/shape/polygon_triangulator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace tess_test {

using gameswf::tesselate::polygon_triangulator;

namespace {

using TriRing = std::vector<point>;

std::vector<point> triangulateRings(const std::vector<TriRing>& rings)
{
    std::vector<point> out;
    polygon_triangulator::triangulate(rings, &out);
    return out;
}

// A regular polygon, oriented like the filled side (or the other way for a
// hole).
TriRing circleRing(float cx, float cy, float r, int n, bool hole = false)
{
    TriRing ring;
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * M_PI * i / n;
        ring.push_back(point{cx + r * float(std::cos(a)), cy + r * float(std::sin(a))});
    }
    if (hole) {
        std::reverse(ring.begin(), ring.end());
    }
    return ring;
}

TriRing reversedRing(TriRing ring)
{
    std::reverse(ring.begin(), ring.end());
    return ring;
}

bool strictlyInsideBox(const point& p, float x0, float y0, float x1, float y1)
{
    return p.x > x0 && p.x < x1 && p.y > y0 && p.y < y1;
}

void expectNoNegativeTriangles(const std::vector<point>& tris, const char* name)
{
    ASSERT_EQ(tris.size() % 3, 0u) << name;
    for (size_t i = 0; i < tris.size(); i += 3) {
        EXPECT_GE(doubleArea(tris[i], tris[i + 1], tris[i + 2]), 0.0) << name << " triangle " << i / 3;
    }
}

const TriRing kUnitSquare = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};

} // namespace

TEST(PolygonTriangulator, SimplePolygonsAreCoveredExactly)
{
    struct Case {
        const char* name;
        TriRing ring;
        size_t triangles;
    };
    const Case cases[] = {
        {"triangle", {{0, 0}, {100, 0}, {0, 100}}, 1},
        {"convex quad", kUnitSquare, 2},
        {"hexagon", circleRing(0, 0, 100, 6), 4},
        {"L shape", {{0, 0}, {100, 0}, {100, 40}, {40, 40}, {40, 100}, {0, 100}}, 4},
        {"comb", {{0, 0}, {100, 0}, {100, 100}, {80, 100}, {80, 20}, {60, 20}, {60, 100}, {40, 100}, {40, 20},
                  {20, 20}, {20, 100}, {0, 100}},
         10},
        {"star", {{0, -100}, {22, -30}, {95, -31}, {36, 12}, {59, 81}, {0, 38}, {-59, 81}, {-36, 12}, {-95, -31},
                  {-22, -30}},
         8},
        {"straight corner", {{0, 0}, {50, 0}, {100, 0}, {100, 100}, {0, 100}}, 3},
    };
    for (const Case& c : cases) {
        const std::vector<point> tris = triangulateRings({c.ring});
        EXPECT_EQ(tris.size(), 3 * c.triangles) << c.name;
        EXPECT_NEAR(triangleArea(tris), ringArea(c.ring), 1e-6 * std::fabs(ringArea(c.ring)) + 1e-3) << c.name;
        expectNoNegativeTriangles(tris, c.name);
    }
}

TEST(PolygonTriangulator, TriangleGivesItself)
{
    const TriRing ring = {{0, 0}, {100, 0}, {0, 100}};
    const std::vector<point> tris = triangulateRings({ring});
    ASSERT_EQ(tris.size(), 3u);
    double sum = 0;
    for (const point& p : tris) {
        sum += p.x + p.y;
    }
    EXPECT_DOUBLE_EQ(sum, 200.0);
}

TEST(PolygonTriangulator, HolesStayEmpty)
{
    // The hole is joined through one bridge (two extra vertices): eight
    // vertices become a ring of ten, cut into eight triangles.
    const TriRing hole = reversedRing({{25, 25}, {75, 25}, {75, 75}, {25, 75}});
    {
        const std::vector<point> tris = triangulateRings({kUnitSquare, hole});
        EXPECT_EQ(tris.size(), 3u * 8);
        EXPECT_NEAR(triangleArea(tris), 10000 - 2500, 1e-6);
        for (size_t i = 0; i < tris.size(); i += 3) {
            const point centre{(tris[i].x + tris[i + 1].x + tris[i + 2].x) / 3,
                               (tris[i].y + tris[i + 1].y + tris[i + 2].y) / 3};
            EXPECT_FALSE(strictlyInsideBox(centre, 25, 25, 75, 75));
        }
        expectNoNegativeTriangles(tris, "square hole");
    }
    // A grid of 3 x 3 holes in a big square, the holes given in any order.
    {
        std::vector<TriRing> rings = {{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}};
        double area = 1000.0 * 1000.0;
        const int order[] = {4, 0, 8, 2, 6, 1, 3, 5, 7};
        for (int k : order) {
            const float x = 100.0f + 300.0f * float(k % 3);
            const float y = 100.0f + 300.0f * float(k / 3);
            rings.push_back(reversedRing({{x, y}, {x + 200, y}, {x + 200, y + 200}, {x, y + 200}}));
            area -= 200.0 * 200.0;
        }
        const std::vector<point> tris = triangulateRings(rings);
        EXPECT_NEAR(triangleArea(tris), area, 1e-3);
        expectNoNegativeTriangles(tris, "grid of holes");
        for (size_t i = 0; i < tris.size(); i += 3) {
            const point centre{(tris[i].x + tris[i + 1].x + tris[i + 2].x) / 3,
                               (tris[i].y + tris[i + 1].y + tris[i + 2].y) / 3};
            for (int k = 0; k < 9; ++k) {
                const float x = 100.0f + 300.0f * float(k % 3);
                const float y = 100.0f + 300.0f * float(k / 3);
                EXPECT_FALSE(strictlyInsideBox(centre, x, y, x + 200, y + 200)) << "hole " << k;
            }
        }
    }
    // Round holes in a round outline.
    {
        std::vector<TriRing> rings = {circleRing(0, 0, 1000, 200)};
        for (int k = 0; k < 6; ++k) {
            rings.push_back(circleRing(-600 + 240 * float(k), (k % 2) ? 150.0f : -150.0f, 100, 24, true));
        }
        double area = 0;
        for (const TriRing& r : rings) {
            area += ringArea(r);
        }
        const std::vector<point> tris = triangulateRings(rings);
        EXPECT_NEAR(triangleArea(tris), area, 1e-6 * area);
        expectNoNegativeTriangles(tris, "round holes");
    }
}

TEST(PolygonTriangulator, NestedAndTouchingRings)
{
    const TriRing hole = reversedRing({{20, 20}, {80, 20}, {80, 80}, {20, 80}});
    const TriRing island = {{40, 40}, {60, 40}, {60, 60}, {40, 60}};
    struct Case {
        const char* name;
        std::vector<TriRing> rings;
        double area;
    };
    const Case cases[] = {
        {"island in a hole", {kUnitSquare, hole, island}, 10000 - 3600 + 400},
        {"island first", {island, hole, kUnitSquare}, 10000 - 3600 + 400},
        {"hole touching the outline", {kUnitSquare, {{0, 0}, {50, 50}, {100, 0}}}, 10000 - 2500},
    };
    for (const Case& c : cases) {
        const std::vector<point> tris = triangulateRings(c.rings);
        EXPECT_NEAR(triangleArea(tris), c.area, 1e-6) << c.name;
        expectNoNegativeTriangles(tris, c.name);
    }
}

TEST(PolygonTriangulator, SeparateOutlinesAreJoinedToo)
{
    const TriRing second = {{200, 0}, {300, 0}, {300, 100}, {200, 100}};
    const std::vector<point> tris = triangulateRings({second, kUnitSquare});
    EXPECT_NEAR(triangleArea(tris), 20000, 1e-6);
    expectNoNegativeTriangles(tris, "two squares");
}

TEST(PolygonTriangulator, DegenerateInputGivesNoArea)
{
    struct Case {
        const char* name;
        std::vector<TriRing> rings;
    };
    const Case cases[] = {
        {"nothing", {}},
        {"empty rings", {{}, {}}},
        {"one point", {{{5, 5}}}},
        {"two points", {{{5, 5}, {10, 10}}}},
        {"collinear back and forth", {{{0, 0}, {30, 30}, {10, 10}, {20, 20}}}},
        {"collinear distinct", {{{0, 0}, {10, 0}, {20, 0}, {30, 0}}}},
        {"wrong way round", {reversedRing(kUnitSquare)}},
        {"one point repeated", {{{7, 7}, {7, 7}, {7, 7}, {7, 7}}}},
    };
    for (const Case& c : cases) {
        const std::vector<point> tris = triangulateRings(c.rings);
        EXPECT_NEAR(triangleArea(tris), 0.0, 1.0) << c.name;
        if (std::string(c.name) == "collinear distinct" || std::string(c.name) == "wrong way round") {
            EXPECT_TRUE(tris.empty()) << c.name;
        }
    }
}

TEST(PolygonTriangulator, SelfCrossingAndHostileInputEnds)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    std::mt19937 random(1234);
    std::uniform_real_distribution<float> coord(-1000.0f, 1000.0f);

    TriRing scribble;
    for (int i = 0; i < 3000; ++i) {
        scribble.push_back(point{coord(random), coord(random)});
    }
    TriRing spiky;
    for (int i = 0; i < 4000; ++i) {
        // Every other point at the centre: thousands of coincident vertices.
        spiky.push_back(i % 2 ? point{0, 0} : point{1000 * float(std::cos(i * 0.01)), 1000 * float(std::sin(i * 0.01))});
    }
    std::vector<TriRing> many_holes = {circleRing(0, 0, 1000, 64)};
    for (int i = 0; i < 500; ++i) {
        // Overlapping holes crossing each other and the outline.
        many_holes.push_back(circleRing(coord(random), coord(random), 300, 8, true));
    }
    std::vector<TriRing> cases = {
        {{0, 0}, {100, 100}, {100, 0}, {0, 100}}, // bow tie
        scribble,
        spiky,
        {{nan, 0}, {100, nan}, {inf, 100}, {0, -inf}, {nan, nan}},
    };
    for (size_t k = 0; k < cases.size(); ++k) {
        const std::vector<point> tris = triangulateRings({cases[k]});
        EXPECT_EQ(tris.size() % 3, 0u) << k;
        for (const point& p : tris) {
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << k;
        }
    }
    const std::vector<point> tris = triangulateRings(many_holes);
    EXPECT_EQ(tris.size() % 3, 0u);
}

} // namespace tess_test
