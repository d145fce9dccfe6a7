#include "engine/CCBMFontConfiguration.h"
#include "engine/CCFileUtils.h"
#include "engine/CCLabelBMFontMultiline.h"
#include "engine/CCTextConversion.h"
#include "engine/GLState.h"

#include "support/GLContextFixture.h"
#include "support/TestSupport.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <string>

namespace {

using cocos2d::CCLabelBMFontMultiline;
using cocos2d::CCPoint;
using cocos2d::CCSize;
using testsupport::Rgba;

// Every letter, digit, "-", "." and "?" is 10 pixels wide (an 8 x 10
// rectangle one pixel in), the space too; "A" followed by "V" kerns by -3.
std::string fixtureFont(bool withQuestionMark = true)
{
    std::string s = "info face=\"fixture\" size=10 padding=0,0,0,0\n"
                    "common lineHeight=12 base=10 scaleW=64 scaleH=64 pages=1\n"
                    "page id=0 file=\"missing.png\"\n"
                    "chars count=70\n"
                    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=10\n";
    std::string chars = "abcdefghijklmnopqrstuvwxyzAV-.0123456789";
    if (withQuestionMark)
        chars += "?";
    for (char c : chars)
        s += "char id=" + std::to_string(int(c)) +
             " x=1 y=1 width=8 height=10 xoffset=1 yoffset=2 xadvance=10\n";
    s += "kernings count=1\nkerning first=65 second=86 amount=-3\n";
    return s;
}

class LabelBMFontTest : public testsupport::GLContextFixture {
protected:
    void SetUp() override
    {
        GLContextFixture::SetUp();
        cocos2d::setResourceRoot(dir.path());
        testsupport::writeFile(dir.file("fixture.fnt"), fixtureFont());
        testsupport::writeFile(dir.file("noquestion.fnt"), fixtureFont(false));
    }
    void TearDown() override
    {
        cocos2d::setResourceRoot(testsupport::binaryDir());
        GLContextFixture::TearDown();
    }

    cocos2d::CCLabelBMFontMultilinePtr label(const std::string& text, int32_t width = 0, uint8_t alignment = 0,
                                             uint8_t singleLine = 0, const char* font = "fixture.fnt")
    {
        auto l = CCLabelBMFontMultiline::create(text, font, width, alignment, singleLine);
        EXPECT_NE(l, nullptr);
        return l;
    }

    const cocos2d::ccQuad& quad(const cocos2d::CCLabelBMFontMultilinePtr& l, uint32_t i)
    {
        return l->getTextureAtlas()->getQuads()[i];
    }

    testsupport::TempDir dir;
};

TEST_F(LabelBMFontTest, Wrapping)
{
    struct Case {
        std::wstring text;
        int32_t width;
        uint8_t singleLine;
        std::wstring expected;
    };
    const Case cases[] = {
        // Two 90-pixel words and their space fill 200; the space before the third goes.
        {L"aaaaaaaaa bbbbbbbbb ccccccccc", 200, 0, L"aaaaaaaaa bbbbbbbbb\nccccccccc"},
        {L"aaaaaaaaaa", 50, 0, L"aaaaaaaaaa"},       // too wide, but alone on its line
        {L"x aaaaaaaaaa", 50, 0, L"x\naaaaaaaaaa"},
        {L"abc-defgh", 60, 0, L"abc-\ndefgh"},        // a hyphen ends a word
        {L"ab  cd", 40, 0, L"ab\ncd"},                // all trailing blanks go
        {L" abc", 20, 0, L" \nabc"},                  // but never the line's only character
        {L"\nab", 100, 0, L"ab"},                     // leading line feeds vanish
        {L"\n\na\n\nb", 100, 0, L"a\n\nb"},           // later empty lines stay
        {L"ab\n", 100, 0, L"ab\n"},
        {L"ab\r\ncd\x01", 100, 0, L"ab\ncd"},
        {L"a\r\nb", 0, 0, L"a\r\nb"},                 // no width: unchanged
        {L"abcdefghij", 50, 1, L"ab..."},             // five fit, the last three become "..."
        {L"abcdefghij", 100, 1, L"abcdefghij"},
        {L"ab\ncd", 100, 1, L"ab"},                   // single line ends at the first line feed
        {L"abcd", 20, 1, L"ab"},                      // too short for "..."
        {L"", 100, 0, L""},
    };
    auto l = label("", 100);
    ASSERT_NE(l, nullptr);
    for (const auto& c : cases)
        EXPECT_EQ(l->wrapText(c.text, c.width, c.singleLine), c.expected) << cocos2d::wideToUtf8(c.text);
}

TEST_F(LabelBMFontTest, KerningCountsInWidths)
{
    auto l = label("");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->lineWidth(L"AV"), 17);
    EXPECT_EQ(l->lineWidth(L"VA"), 20);
    EXPECT_EQ(l->lineWidth(L"A\tV\nxx"), 17); // controls are skipped, the line ends at the feed
    // "AV A" at width 17: the word "AV" fits exactly because of its kerning.
    EXPECT_EQ(l->wrapText(L"AV AV", 17, 0), L"AV\nAV");
}

TEST_F(LabelBMFontTest, LayoutSizesAndGlyphPlaces)
{
    auto l = label("aaaaaaaaaa", 50);
    ASSERT_NE(l, nullptr);
    // The word stands alone and widens the layout.
    EXPECT_EQ(l->getContentSize(), CCSize(100, 12));
    EXPECT_EQ(l->getTextureAtlas()->getTotalQuads(), 10u);
    EXPECT_EQ(l->getChildren().size(), 0u);
    EXPECT_EQ(quad(l, 0).bl.x, 1.0f);
    EXPECT_EQ(quad(l, 0).bl.y, 0.0f);  // 12 - 2 - 10
    EXPECT_EQ(quad(l, 0).tr.y, 10.0f);
    EXPECT_EQ(quad(l, 9).bl.x, 91.0f);

    // Centred: the layout is 101 wide, a 50-pixel line starts at 25.
    l->setTextAndFormat("aaaaa", 101, CCLabelBMFontMultiline::kAlignCenter, 0);
    EXPECT_EQ(quad(l, 0).bl.x, 26.0f);
    EXPECT_EQ(l->getContentSize(), CCSize(101, 12));
    l->setTextAndFormat("aaaaa", 101, CCLabelBMFontMultiline::kAlignRight, 0);
    EXPECT_EQ(quad(l, 0).bl.x, 52.0f);

    // Two lines: the first sits above the second; the last character of a
    // line kerns with the first of the next.
    l->setTextAndFormat("xA\nV", 0, CCLabelBMFontMultiline::kAlignLeft, 0);
    EXPECT_EQ(l->getContentSize(), CCSize(20, 24));
    ASSERT_EQ(l->getTextureAtlas()->getTotalQuads(), 3u);
    EXPECT_EQ(quad(l, 0).bl.y, 12.0f);
    EXPECT_EQ(quad(l, 2).bl.y, 0.0f);
    EXPECT_EQ(quad(l, 2).bl.x, -2.0f);

    // An empty text: the stored width and one line's height.
    l->setTextAndFormat("", 77, 0, 0);
    EXPECT_EQ(l->getContentSize(), CCSize(77, 12));
    EXPECT_EQ(l->getTextureAtlas()->getTotalQuads(), 0u);
}

TEST_F(LabelBMFontTest, StoredTextAndMissingCharacters)
{
    auto l = label("aaaaaaaaa bbbbbbbbb ccccccccc", 200);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getText(), L"aaaaaaaaa bbbbbbbbb\nccccccccc");
    EXPECT_EQ(l->getContentSize(), CCSize(200, 24));

    // A missing character takes the "?"'s place, or none without a "?".
    l->setText("a\xD0\x96" "a");
    EXPECT_EQ(l->lineWidth(l->getText()), 30);
    auto bare = label("a\xD0\x96" "a", 0, 0, 0, "noquestion.fnt");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getContentSize().width, 20.0f);

    EXPECT_EQ(CCLabelBMFontMultiline::create("x", "nothing.fnt", 0, 0, 0), nullptr);
}

TEST_F(LabelBMFontTest, CaretPositions)
{
    auto l = label("abc");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->caretPosition(0), CCPoint(0, 0));
    EXPECT_EQ(l->caretPosition(2), CCPoint(20, 0));
    EXPECT_EQ(l->caretPosition(50), CCPoint(30, 0));
    EXPECT_EQ(l->caretPosition(-1), CCPoint(30, 0));

    l->setText("ab\nAV");
    EXPECT_EQ(l->caretPosition(2), CCPoint(20, 12)); // the feed: end of its line
    EXPECT_EQ(l->caretPosition(3), CCPoint(0, 0));
    EXPECT_EQ(l->caretPosition(4), CCPoint(10, 0));   // before V's kerning
    EXPECT_EQ(l->caretPosition(9), CCPoint(17, 0));

    l->setTextAndFormat("ab\nAV", 0, CCLabelBMFontMultiline::kAlignRight, 0);
    EXPECT_EQ(l->caretPosition(3), CCPoint(3, 0));

    l->setText("");
    EXPECT_EQ(l->caretPosition(0), CCPoint(0, 0));
}

TEST_F(LabelBMFontTest, ColourAndOpacityRecolourEveryQuad)
{
    auto l = label("ab");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getOpacity(), 255);
    l->setColor(cocos2d::ccColor3B{255, 0, 0});
    l->setOpacity(128);
    for (uint32_t i = 0; i < 2; ++i)
        EXPECT_EQ(quad(l, i).tl.color, (cocos2d::ccColor4B{255, 0, 0, 128}));
    // New glyphs take the label's colour too.
    l->setText("abc");
    EXPECT_EQ(quad(l, 2).br.color, (cocos2d::ccColor4B{255, 0, 0, 128}));
}

// The bundle's generated fonts: a Russian text in the normal font draws.
TEST_F(LabelBMFontTest, GeneratedNormalFontDrawsRussian)
{
    cocos2d::setResourceRoot(testsupport::binaryDir());
    cocos2d::GLState::instance().projectionStack.back() =
        cocos2d::Mat4::orthographic(0, float(kWidth), 0, float(kHeight), -1, 1);
    const std::string text = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"; // "Привет"
    auto l = CCLabelBMFontMultiline::create(text, "static/data/font/normal.fnt", 0, 0, 0);
    ASSERT_NE(l, nullptr);
    auto font = l->getConfiguration();
    for (wchar_t c : cocos2d::utf8ToWide(text))
        EXPECT_TRUE(font->glyphs().count(int32_t(c))) << int(c);
    EXPECT_TRUE(font->glyphs().count(0x2026));
    EXPECT_GT(font->kerningCount(), 0u);
    EXPECT_NE(l->getTexture(), nullptr);
    ASSERT_EQ(l->getTextureAtlas()->getTotalQuads(), 6u);

    // Blending on, as the director sets it up.
    glEnable(GL_BLEND);
    l->setAnchorPoint(CCPoint(0, 0));
    l->setPosition(CCPoint(4, 4));
    l->visit();
    // "П": ink across its middle row, none between its legs.
    const cocos2d::ccQuad& pe = l->getTextureAtlas()->getQuads()[0];
    const int cx = 4 + int((pe.bl.x + pe.tr.x) / 2), cy = 4 + int((pe.bl.y + pe.tr.y) / 2);
    int brightest = 0;
    for (int x = 4 + int(pe.bl.x); x < 4 + int(pe.tr.x); ++x)
        brightest = std::max(brightest, int(readPixel(x, cy).r));
    EXPECT_GT(brightest, 128);
    EXPECT_LT(readPixel(cx, cy).r, 64);
    int lit = 0;
    const int w = int(l->getContentSize().width), h = int(l->getContentSize().height);
    for (int y = 4; y < 4 + h; ++y)
        for (int x = 4; x < 4 + w; ++x)
            if (readPixel(x, y).r > 128)
                ++lit;
    EXPECT_GT(lit, 20);
    // Nothing above the text (the line at the generated size is wider than
    // the framebuffer).
    ASSERT_LT(4 + h + 4, kHeight);
    EXPECT_EQ(readPixel(cx, 4 + h + 4), (Rgba{0, 0, 0, 255}));
}

} // namespace
