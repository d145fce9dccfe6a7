#include <gtest/gtest.h>

#include "data/ClientColor.h"
#include "data/DataTestSupport.h"
#include "data/SkinTint.h"

using datatest::i;
using datatest::null;
using datatest::object;

// The named colours and the skin tints read their colour text the same way;
// the colour is field 1 of both.
TEST(ColourRecords, ColourTextIsReadAsHexadecimal)
{
    struct Case {
        const char* what;
        core::Amf value;
        bool present;
        uint32_t color;
    };
    const Case cases[] = {
        {"hash", "#FFCC00", true, 0xFFCC00},
        {"0x", "0xFFCC00", true, 0xFFCC00},
        {"bare", "FFCC00", true, 0xFFCC00},
        {"lower case", "#ffcc00", true, 0xFFCC00},
        {"shorter than six characters", "#FFF", true, 0},
        {"stops at the first non-digit", "#12AB5Z", true, 0x12AB5},
        {"no digit where reading starts", "#GGGGGG", true, 0},
        {"eight digits give all 32 bits", "#80FFCC00", true, 0x80FFCC00},
        {"more than eight digits", "123456789AB", true, 0xFFFFFFFF},
        {"integer through its decimal text", i(123456), true, 0x123456},
        {"true", true, true, 0},
        {"false", false, true, 0},
        {"empty text", "", true, 0},
        {"null", null(), false, 0},
        {"undefined", core::Amf(), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ClientColor named = readClientColor(object({{"code", "gold"}, {"color", c.value}}));
        EXPECT_EQ(named.amfRecord().has(1), c.present);
        EXPECT_EQ(named.amfRecord().get<HtmlColor>(1).value, c.color);
        EXPECT_EQ(named.amfRecord().get<std::string>(0), "gold");

        const SkinTint tint = readSkinTint(object({{"id", i(3)}, {"color", c.value}}));
        EXPECT_EQ(tint.amfRecord().has(1), c.present);
        EXPECT_EQ(tint.amfRecord().get<HtmlColor>(1).value, c.color);
    }
}

TEST(ColourRecords, SkinTintOrderIsADoubleAndTheFlagFollows)
{
    const SkinTint tint = readSkinTint(object({{"order", "2.5"}, {"defaultColor", i(1)}}));
    EXPECT_DOUBLE_EQ(tint.amfRecord().get<double>(2), 2.5);
    EXPECT_TRUE(tint.amfRecord().get<bool>(3));
    EXPECT_EQ(tint.color().value, 0u);
}
