#include "core/HtmlColor.h"

#include <gtest/gtest.h>

#include <string>

TEST(HtmlColor, ParseColor)
{
    const uint32_t untouched = 0x123456;
    struct Case {
        std::string text;
        uint32_t expected;
    };
    const Case cases[] = {
        {"#FF8800", 0xFF8800},
        {"0x00ff00", 0x00FF00},
        {"ffffff", 0xFFFFFF},
        {"#ABC", untouched},           // shorter than six: left alone
        {"#GGGGGG", 0},                // no digit
        {"#0xB10000", 0xB10000},       // the number's own "0x" after "#"
        {"#0XB10000", 0xB10000},
        {"0x0x12ab", 0x12AB},
        {"#0xZZZZ", 0},                // "0x" without digits
        {"#  00ff00", 0x00FF00},       // leading blanks skipped
        {"#12ab34zz", 0x12AB34},       // reading stops at the first non-digit
        {"#FFFFFFFFF", 0xFFFFFFFF},    // too large for 32 bits
        {"0X123456", 0x123456},        // the extraction takes "0X" as well
    };
    for (const auto& c : cases) {
        uint32_t color = untouched;
        parseColor(color, c.text);
        EXPECT_EQ(color, c.expected) << c.text;
    }
}

TEST(HtmlColor, ColorTexts)
{
    struct Case {
        int32_t color;
        int32_t style;
        std::string expected;
    };
    const Case cases[] = {
        {0xFF, 1, "0x0000FF"},
        {0xFF, 2, "#0000FF"},
        {0xFF, 0, "0000FF"},
        {0xFF, 7, "0000FF"},
        {0xB10000, 2, "#B10000"},
        {0x1ABCDEF, 0, "1ABCDEF"},     // larger values print all their digits
        {-1, 1, "0xFFFFFFFF"},         // printed as unsigned
    };
    for (const auto& c : cases)
        EXPECT_EQ(colorToString(c.color, c.style), c.expected) << c.color << " style " << c.style;
    EXPECT_EQ(colorToHashString(0xABCDEF), "#ABCDEF");
    EXPECT_EQ(colorToHexString(0x10), "0x000010");

    // A written colour reads back as itself.
    for (const int32_t color : {0, 0x1, 0xB10000, 0xFFFFFF}) {
        for (int32_t style = 0; style < 3; ++style) {
            uint32_t back = 0xDEAD;
            parseColor(back, colorToString(color, style));
            EXPECT_EQ(back, uint32_t(color)) << colorToString(color, style);
        }
    }
}
