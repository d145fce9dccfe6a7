#include "engine/CCBMFontConfiguration.h"
#include "engine/CCFileUtils.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using cocos2d::CCBMFontConfiguration;
using cocos2d::CCBMFontGlyph;

const char* const kDescription =
    "info face=\"t\" size=10 bold=0 padding=1,2,3,4 spacing=0,0\n"
    "common lineHeight=12 base=10 scaleW=64 scaleH=64 pages=1\n"
    "page id=0 file=\"a.png\"\n"
    "chars count=3\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=8 page=0\n"
    "char id=65 x=2 y=4 width=7 height=9 xoffset=1 yoffset=-2 xadvance=9 page=0\n"
    "char id=63 x=10 y=4 width=6 height=9 xoffset=0 yoffset=1 xadvance=7 page=0\n"
    "\n"
    "kernings count=2\n"
    "kerning first=65 second=86 amount=-2\n"
    "kerning first=65 second=86 amount=-3\n"
    "kerning first=1040 second=1041 amount=4\n";

std::string withCrLf(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

bool sameGlyph(const CCBMFontGlyph& a, const CCBMFontGlyph& b)
{
    return a.code == b.code && a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height &&
           a.xOffset == b.xOffset && a.yOffset == b.yOffset && a.xAdvance == b.xAdvance;
}

class BMFontConfigurationTest : public ::testing::Test {
protected:
    void SetUp() override { cocos2d::setResourceRoot(dir.path()); }
    void TearDown() override { cocos2d::setResourceRoot(testsupport::binaryDir()); }
    testsupport::TempDir dir;
};

TEST_F(BMFontConfigurationTest, ParsesGlyphsKerningAndCommonValues)
{
    CCBMFontConfiguration font;
    font.parseText(kDescription, "static/data/font/normal.fnt");
    EXPECT_EQ(font.commonHeight(), 12u);
    // The file's order is top, right, bottom, left.
    EXPECT_EQ(font.padding().top, 1);
    EXPECT_EQ(font.padding().right, 2);
    EXPECT_EQ(font.padding().bottom, 3);
    EXPECT_EQ(font.padding().left, 4);
    EXPECT_EQ(font.atlasFile(), "static/data/font/a.png");
    ASSERT_EQ(font.glyphs().size(), 3u); // the count line is no glyph

    const CCBMFontGlyph& space = font.glyphFor(32);
    EXPECT_EQ(space.xAdvance, 8);
    EXPECT_EQ(space.width, 0.0f);
    const CCBMFontGlyph& a = font.glyphFor('A');
    EXPECT_EQ(a.x, 2.0f);
    EXPECT_EQ(a.y, 4.0f);
    EXPECT_EQ(a.width, 7.0f);
    EXPECT_EQ(a.height, 9.0f);
    EXPECT_EQ(a.xOffset, 1);
    EXPECT_EQ(a.yOffset, -2);
    EXPECT_EQ(a.xAdvance, 9);

    // Missing characters take the "?".
    EXPECT_TRUE(sameGlyph(font.glyphFor('Z'), font.glyphFor('?')));
    EXPECT_EQ(font.glyphFor(0x4E2D).xAdvance, 7);

    EXPECT_EQ(font.kerningAmount('A', 'V'), -3); // the last entry of a pair wins
    EXPECT_EQ(font.kerningAmount('V', 'A'), 0);
    EXPECT_EQ(font.kerningAmount(0x410, 0x411), 4);
    EXPECT_EQ(font.kerningAmount(-1, 'A'), 0);
}

TEST_F(BMFontConfigurationTest, WindowsLineEndsParseTheSame)
{
    CCBMFontConfiguration lf, crlf;
    lf.parseText(kDescription, "f.fnt");
    crlf.parseText(withCrLf(kDescription), "f.fnt");
    EXPECT_EQ(crlf.commonHeight(), lf.commonHeight());
    EXPECT_EQ(crlf.atlasFile(), lf.atlasFile());
    EXPECT_EQ(crlf.padding().left, lf.padding().left);
    ASSERT_EQ(crlf.glyphs().size(), lf.glyphs().size());
    for (const auto& entry : lf.glyphs())
        EXPECT_TRUE(sameGlyph(crlf.glyphFor(uint32_t(entry.first)), entry.second)) << entry.first;
    EXPECT_EQ(crlf.kerningAmount('A', 'V'), -3);
    EXPECT_EQ(crlf.kerningCount(), lf.kerningCount());
}

TEST_F(BMFontConfigurationTest, LineRules)
{
    CCBMFontConfiguration font;
    font.parseText("char id=66 x=1 y=1 width=5 height=5 xoffset=0 yoffset=0 xadvance=6\n"
                   "char id=66 x=9 y=9 width=5 height=5 xoffset=0 yoffset=0 xadvance=11\n"
                   "char id=67 x=oops y=2 width=5 height=5 xoffset=0 yoffset=0 xadvance=5\n"
                   "page id=0 file=\"first.png\"\n"
                   "page id=1 file=\"second.png\"\n"
                   "chars count=99",
                   "plain.fnt");
    EXPECT_EQ(font.glyphFor('B').xAdvance, 11); // the second line wins
    EXPECT_EQ(font.glyphFor('B').x, 9.0f);
    EXPECT_EQ(font.glyphFor('C').x, 0.0f);      // unparsable value reads 0
    EXPECT_EQ(font.glyphFor('C').y, 2.0f);
    EXPECT_EQ(font.atlasFile(), "second.png");  // no folder in the path; last page wins
    EXPECT_EQ(font.glyphs().size(), 2u);
    EXPECT_EQ(font.commonHeight(), 0u);

    // Without "?" the fallback is all zeros: missing characters take no room.
    const CCBMFontGlyph& missing = font.glyphFor('x');
    EXPECT_EQ(missing.xAdvance, 0);
    EXPECT_EQ(missing.width, 0.0f);
    EXPECT_EQ(font.kerningAmount('A', 'B'), 0);
}

TEST_F(BMFontConfigurationTest, CacheKeepsPathsAsGivenAndSkipsUnreadableFiles)
{
    testsupport::writeFile(dir.file("cached.fnt"), kDescription);
    auto first = cocos2d::fontConfigurationForFile("cached.fnt");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->atlasFile(), "a.png");
    EXPECT_EQ(cocos2d::fontConfigurationForFile("cached.fnt"), first);
    // The same file under another spelling is parsed again.
    auto second = cocos2d::fontConfigurationForFile("./cached.fnt");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->atlasFile(), "./a.png");

    EXPECT_EQ(cocos2d::fontConfigurationForFile("later.fnt"), nullptr);
    testsupport::writeFile(dir.file("later.fnt"), "");
    auto later = cocos2d::fontConfigurationForFile("later.fnt");
    ASSERT_NE(later, nullptr); // a readable file is cached whatever it holds
    EXPECT_TRUE(later->glyphs().empty());
    EXPECT_EQ(later->atlasFile(), "");
}

} // namespace
