#include "gui/text/TextStyle.h"

#include <gtest/gtest.h>

namespace {

const std::string F = "static/data/font/";

TEST(TextStyle, DefaultsAndFamilyResolution)
{
    const TextStyle d;
    EXPECT_FALSE(d.bold);
    EXPECT_FALSE(d.outlined);
    EXPECT_EQ(d.color.r, 255);
    EXPECT_EQ(d.color.g, 255);
    EXPECT_EQ(d.color.b, 255);
    EXPECT_EQ(d.font, F + "normal.fnt");
    EXPECT_EQ(d.horizontalAlignment, 0);
    EXPECT_EQ(d.verticalAlignment, 0);
    EXPECT_EQ(d.size, 32);
    EXPECT_TRUE(d.allowSmileys);

    struct Case {
        std::string font;
        bool bold, outlined;
        std::string expected;
    };
    const Case cases[] = {
        {F + "large.fnt", true, false, F + "large_bold.fnt"},
        {F + "large.fnt", true, true, F + "large_outlined.fnt"}, // outlined wins over bold
        {F + "small_bold.fnt", false, false, F + "small.fnt"},   // found through the bold member
        {F + "huge_outlined.fnt", true, false, F + "huge_bold.fnt"},
        {F + "normal_outlined.fnt", false, true, F + "normal_outlined.fnt"},
        {F + "login_large.fnt", true, false, F + "login_large.fnt"}, // no family: kept
        {F + "normal_gradient.fnt", false, true, F + "normal_gradient.fnt"},
        {F + "Normal.fnt", true, false, F + "Normal.fnt"}, // case-sensitive
        {"", true, true, ""},
    };
    for (const auto& c : cases) {
        TextStyle s(c.bold, c.font, cocos2d::ccColor3B{1, 2, 3});
        s.outlined = c.outlined;
        s.resolveFont();
        EXPECT_EQ(s.font, c.expected) << c.font << " bold " << c.bold << " outlined " << c.outlined;
        EXPECT_EQ(s.color.g, 2);
    }
    // Setting a flag without resolving again leaves the font.
    TextStyle s(false, F + "normal.fnt", cocos2d::ccColor3B{0, 0, 0});
    s.bold = true;
    EXPECT_EQ(s.font, F + "normal.fnt");
}

TEST(TextStyle, AlignmentFlags)
{
    struct Case {
        int32_t h, v, flags;
    };
    const Case cases[] = {{0, 0, 4 | 2}, {1, 0, 8 | 2}, {2, 0, 1 | 2}, {7, 0, 4 | 2},
                          {0, 1, 4 | 0x10}, {0, 2, 4 | 0x20}, {-1, 9, 4 | 2}};
    for (const auto& c : cases) {
        TextStyle s;
        s.horizontalAlignment = c.h;
        s.verticalAlignment = c.v;
        EXPECT_EQ(styleAlignmentFlags(s), c.flags) << c.h << "," << c.v;
    }
}

TEST(TtfFontTable, RowsForCjkAndOtherClients)
{
    struct Row {
        const char* key;
        float factor;
        uint8_t r, g, b;
    };
    const Row rows[] = {
        {"area.fnt", 26, 255, 255, 255},           {"huge_bold.fnt", 46, 255, 255, 255},
        {"huge_outlined.fnt", 42, 255, 255, 255},  {"huge.fnt", 46, 255, 255, 255},
        {"invert.fnt", 32, 92, 64, 51},            {"large_bold.fnt", 32, 255, 255, 255},
        {"large_outlined.fnt", 30, 255, 255, 255}, {"large.fnt", 28, 255, 255, 255},
        {"normal_bold.fnt", 28, 255, 255, 255},    {"normal_gradient.fnt", 30, 254, 219, 10},
        {"normal_outlined.fnt", 28, 255, 255, 255}, {"normal.fnt", 28, 255, 255, 255},
        {"small_bold.fnt", 26, 255, 255, 255},     {"small_gradient.fnt", 26, 254, 219, 10},
        {"small_outlined.fnt", 20, 255, 255, 255}, {"small.fnt", 26, 255, 255, 255},
        {"login_large.fnt", 80, 244, 188, 87},     {"login_normal.fnt", 50, 255, 255, 255},
        {"login_small.fnt", 36, 255, 255, 255},
    };
    const TtfFontTable cjk = buildTtfFontTable(true, 1.5f);
    const TtfFontTable other = buildTtfFontTable(false, 1.5f);
    EXPECT_EQ(cjk.size(), 20u);
    for (const Row& row : rows) {
        const std::string key = F + row.key;
        SCOPED_TRACE(key);
        ASSERT_TRUE(cjk.count(key));
        EXPECT_EQ(cjk.at(key).fontName, "Arial Unicode");
        EXPECT_FLOAT_EQ(cjk.at(key).size, row.factor * 1.5f);
        EXPECT_FLOAT_EQ(other.at(key).size, 1.1f * 1.5f);
        EXPECT_FALSE(cjk.at(key).outline);
        EXPECT_EQ(cjk.at(key).color.r, row.r);
        EXPECT_EQ(cjk.at(key).color.g, row.g);
        EXPECT_EQ(cjk.at(key).color.b, row.b);
    }
    // Fonts outside the table use the "undefined.fnt" row.
    const TtfFontSpec& undefined = ttfFontSpecFor(cjk, "static/data/font/nothing.fnt");
    EXPECT_EQ(undefined.fontName, "Zapfino");
    EXPECT_FLOAT_EQ(undefined.size, 36 * 1.5f);
    EXPECT_EQ(undefined.color.g, 25);
    EXPECT_FLOAT_EQ(ttfFontSpecFor(other, "x.fnt").size, 1.1f * 1.5f);
}

} // namespace
