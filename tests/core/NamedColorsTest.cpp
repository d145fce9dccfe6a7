#include <gtest/gtest.h>

#include "core/NamedColors.h"

namespace {

cocos2d::ccColor3B rgb(uint8_t r, uint8_t g, uint8_t b) { return {r, g, b}; }

} // namespace

// One test: the merge happens once per process, so the order of the steps
// matters.
TEST(NamedColors, BuiltInsThenOneMergeOfTheClientColors)
{
    struct Case {
        const char* name;
        cocos2d::ccColor3B color;
    };
    const Case before[] = {
        {"standart", rgb(73, 51, 26)}, {"Standart", rgb(255, 255, 255)}, {"", rgb(255, 255, 255)},
        {"link", rgb(27, 69, 93)},     {"darkOrange", rgb(255, 140, 0)}, {"extra", rgb(255, 255, 255)},
        {"textTutorial", rgb(255, 255, 255)},
    };
    // "clientColors" as the game hands it over: empty until loaded.
    std::vector<std::pair<std::string, uint32_t>> table;
    setClientColorsSource([&table] { return table; });
    for (const auto& c : before)
        EXPECT_EQ(getNamedColor(c.name), c.color) << c.name;

    table = {{"link", 0x00FF00}, {"extra", 0x123456}, {"black", 0}};
    const Case after[] = {
        {"link", rgb(0, 255, 0)}, {"extra", rgb(0x12, 0x34, 0x56)}, {"black", rgb(0, 0, 0)},
        {"standart", rgb(73, 51, 26)}, {"Link", rgb(255, 255, 255)},
    };
    for (const auto& c : after)
        EXPECT_EQ(getNamedColor(c.name), c.color) << c.name;

    // Later changes of the table are not seen.
    table = {{"link", 0x0000FF}};
    EXPECT_EQ(getNamedColor("link"), rgb(0, 255, 0));
    setClientColorsSource(nullptr);
}
