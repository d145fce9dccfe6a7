#include "features/tooltips/GUIBaseAlt.h"

#include <gtest/gtest.h>

namespace {

TEST(GUIAltPlacementTest, FollowsThePointerWithinTheScreen)
{
    struct Case {
        const char* name;
        float x;
        float y;
        int32_t height;
        AltPlacement expected;
    };
    // Screen 1000 x 800, tooltip 100 wide; offsets left 20, right 60, down 20.
    const Case cases[] = {
        {"left half", 200.0f, 400.0f, 50, {260, 380, 0x14}},
        {"right half", 800.0f, 400.0f, 50, {780, 380, 0x18}},
        {"exact middle counts as left", 500.0f, 400.0f, 50, {560, 380, 0x14}},
        {"just right of the middle", 501.0f, 400.0f, 50, {481, 380, 0x18}},
        {"fractions truncate", 200.7f, 400.9f, 50, {260, 380, 0x14}},
        {"near the bottom, left: above the pointer", 200.0f, 50.0f, 50, {260, 70, 0x24}},
        {"near the bottom, right: left edge kept", 800.0f, 50.0f, 50, {681, 70, 0x24}},
        {"bottom exactly 20 stays below", 200.0f, 90.0f, 50, {260, 70, 0x14}},
        {"too tall for either side", 200.0f, 400.0f, 790, {260, 20, 0x24}},
    };
    for (const Case& c : cases) {
        const AltPlacement p = altPlacementNearPointer(c.x, c.y, 1000, 800, 100, c.height, 20, 60, 20);
        EXPECT_EQ(p.x, c.expected.x) << c.name;
        EXPECT_EQ(p.y, c.expected.y) << c.name;
        EXPECT_EQ(p.align, c.expected.align) << c.name;
    }
}

} // namespace
