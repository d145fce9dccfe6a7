#include <gtest/gtest.h>

#include "core/NamedColors.h"
#include "data/ClientColor.h"
#include "data/World.h"

namespace {

cocos2d::ccColor3B rgb(uint8_t r, uint8_t g, uint8_t b) { return {r, g, b}; }

ClientColor clientColor(const char* text)
{
    core::Amf v = core::Amf::makeArray();
    if (text)
        v["color"] = core::Amf(text);
    return readClientColor(v);
}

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
    ASSERT_TRUE(World::instance().getClientColors().empty());
    for (const auto& c : before)
        EXPECT_EQ(getNamedColor(c.name), c.color) << c.name;

    AmfMap<ClientColor> table;
    table["link"] = clientColor("#00FF00");
    table["extra"] = clientColor("0x123456");
    table["black"] = clientColor(nullptr); // no colour: black
    World::instance().setClientColors(std::move(table));
    const Case after[] = {
        {"link", rgb(0, 255, 0)}, {"extra", rgb(0x12, 0x34, 0x56)}, {"black", rgb(0, 0, 0)},
        {"standart", rgb(73, 51, 26)}, {"Link", rgb(255, 255, 255)},
    };
    for (const auto& c : after)
        EXPECT_EQ(getNamedColor(c.name), c.color) << c.name;

    // Later changes of the table are not seen.
    AmfMap<ClientColor> changed;
    changed["link"] = clientColor("#0000FF");
    World::instance().setClientColors(std::move(changed));
    EXPECT_EQ(getNamedColor("link"), rgb(0, 255, 0));
    World::instance().setClientColors({});
}
