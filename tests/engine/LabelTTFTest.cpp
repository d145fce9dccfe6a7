#include "engine/CCLabelTTF.h"
#include "engine/GLState.h"

#include "support/GLContextFixture.h"

#include <GL/gl.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using cocos2d::CCLabelTTF;
using cocos2d::CCPoint;
using cocos2d::CCSize;
using testsupport::Rgba;

// "Arial Unicode" maps to the installed CJK font (WenQuanYi), or DejaVu.
const char* const kFont = "Arial Unicode";
// Equal advances keep the cut tests independent of the letters.
const char* const kMono = "DejaVuSansMono";
const float kSize = 16.0f;

class LabelTTFTest : public testsupport::GLContextFixture {
protected:
    void SetUp() override
    {
        GLContextFixture::SetUp();
        ASSERT_TRUE(TTF_WasInit() || TTF_Init() == 0);
        cocos2d::GLState::instance().projectionStack.back() =
            cocos2d::Mat4::orthographic(0, float(kWidth), 0, float(kHeight), -1, 1);
    }

    static cocos2d::CCLabelTTFPtr make(float width = 0.0f, const char* font = kFont)
    {
        auto l = CCLabelTTF::create();
        l->setFontName(font);
        l->setFontSize(kSize);
        l->setWidth(width);
        return l;
    }

    static float widthOf(const std::string& text, const char* font = kFont)
    {
        return cocos2d::measureTrueTypeText(text, font, kSize).width;
    }
};

TEST_F(LabelTTFTest, SingleLineRendersIntoItsOwnTextureAndDraws)
{
    auto l = make();
    l->setText("Hi\nyou");
    EXPECT_EQ(l->getAnchorPoint(), CCPoint(0.0f, 0.5f));
    ASSERT_NE(l->getTexture(), nullptr);
    const CCSize size = l->getContentSize();
    EXPECT_GT(size.width, 0.0f);
    // The line feed breaks nothing: one line's height, about the font's size.
    EXPECT_LT(size.height, 2.0f * kSize);
    EXPECT_EQ(l->getChildren().size(), 0u);

    l->setColor(cocos2d::ccColor3B{0, 255, 0});
    l->setPosition(CCPoint(4, 48));
    glEnable(GL_BLEND); // as the director sets it up
    l->visit();
    int green = 0, red = 0;
    for (int y = 48 - int(size.height / 2); y < 48 + int(size.height / 2); ++y)
        for (int x = 4; x < 4 + int(size.width); ++x) {
            const Rgba p = readPixel(x, y);
            green += p.g > 128 ? 1 : 0;
            red += p.r > 64 ? 1 : 0;
        }
    EXPECT_GT(green, 10);
    // Glyphs, not a filled box: most of the line's box stays background.
    EXPECT_LT(green, int(size.width * size.height) / 2);
    EXPECT_EQ(red, 0);
    EXPECT_EQ(readPixel(4 + int(size.width) + 4, 48), (Rgba{0, 0, 0, 255}));
}

TEST_F(LabelTTFTest, BlockBreaksAtSpacesAndTakesTheMeasuredWidth)
{
    // Words sized so that the two together exceed the width.
    const std::string first = "\xE4\xB8\xAD\xE6\x96\x87\xE4\xB8\xAD"; // three CJK characters
    const std::string second = "\xE6\x96\x87\xE4\xB8\xAD\xE6\x96\x87";
    const float firstWidth = widthOf(first + " ");
    const float wholeWidth = widthOf(first + " " + second);
    const float width = (firstWidth + wholeWidth) / 2;
    ASSERT_LT(firstWidth, width);

    auto l = make(width);
    l->setAlignment(CCLabelTTF::kAlignCenter);
    l->setText(first + " " + second);
    ASSERT_EQ(l->getChildren().size(), 2u);
    auto line0 = std::dynamic_pointer_cast<CCLabelTTF>(l->getChildren()[0]);
    auto line1 = std::dynamic_pointer_cast<CCLabelTTF>(l->getChildren()[1]);
    EXPECT_EQ(line0->getText(), first + " ");
    EXPECT_EQ(line1->getText(), second);
    EXPECT_EQ(l->getAnchorPoint(), CCPoint(0.0f, 1.0f));
    // The first line's last measurement was the first candidate wider than
    // the width: the block takes it as its width.
    float candidate = 0.0f;
    for (size_t bytes = 3; bytes <= second.size() && candidate <= width; bytes += 3)
        candidate = widthOf(first + " " + second.substr(0, bytes));
    EXPECT_EQ(l->getWidth(), candidate);
    EXPECT_EQ(l->getContentSize().width, candidate);
    EXPECT_EQ(line0->getPosition().x, candidate / 2);
    EXPECT_EQ(line0->getAnchorPoint(), CCPoint(0.5f, 1.0f));
    EXPECT_GT(line0->getPosition().y, line1->getPosition().y);
    EXPECT_EQ(l->getTexture(), nullptr);
}

TEST_F(LabelTTFTest, CutsWithoutBreakCharacters)
{
    const std::string text = "abcdefghijklmnopqrstuvwxyz";
    const float width = widthOf("abcdefghij", kMono);
    auto l = make(width, kMono);
    l->setText(text);
    ASSERT_GE(l->getChildren().size(), 2u);
    auto line0 = std::dynamic_pointer_cast<CCLabelTTF>(l->getChildren()[0]);
    // The line ends just before the character that made it too wide.
    const std::string kept = line0->getText();
    EXPECT_LE(widthOf(kept, kMono), width);
    EXPECT_GT(widthOf(text.substr(0, kept.size() + 1), kMono), width);

    // Single-line mode: one character earlier still, and "…".
    auto cut = make(width, kMono);
    cut->setTextAndFormat(text, int32_t(width), CCLabelTTF::kAlignLeft);
    ASSERT_EQ(cut->getChildren().size(), 1u);
    auto only = std::dynamic_pointer_cast<CCLabelTTF>(cut->getChildren()[0]);
    EXPECT_EQ(only->getText(), kept.substr(0, kept.size() - 1) + "\xE2\x80\xA6");

    // A kept comma ends the line without "…".
    const size_t comma = kept.size() - 2;
    std::string withComma = text;
    withComma[comma] = ',';
    cut->setTextAndFormat(withComma, int32_t(width), CCLabelTTF::kAlignLeft);
    auto commaLine = std::dynamic_pointer_cast<CCLabelTTF>(cut->getChildren()[0]);
    EXPECT_EQ(commaLine->getText().back(), ',');
}

TEST_F(LabelTTFTest, OneTooWideCharacterStillEnds)
{
    // A width narrower than any single character: every line takes one.
    auto l = make(1.0f);
    l->setText("ab");
    EXPECT_EQ(l->getChildren().size(), 2u);
    auto cut = make(1.0f);
    cut->setTextAndFormat("a", 1, CCLabelTTF::kAlignLeft);
    EXPECT_EQ(cut->getChildren().size(), 1u);
}

TEST_F(LabelTTFTest, ColourCombinesWithTheFontColour)
{
    auto l = make();
    l->setText("x");
    l->setColor(cocos2d::ccColor3B{255, 0, 0});
    EXPECT_EQ(l->getDisplayedColor(), (cocos2d::ccColor3B{255, 0, 0}));
    l->setFontColor(cocos2d::ccColor3B{128, 128, 128});
    l->setColor(cocos2d::ccColor3B{255, 0, 0});
    EXPECT_EQ(l->getDisplayedColor(), (cocos2d::ccColor3B{128, 0, 0}));
    EXPECT_EQ(l->getColor(), (cocos2d::ccColor3B{255, 0, 0}));

    auto block = make(200.0f);
    block->setText("a b");
    block->setFontColor(cocos2d::ccColor3B{128, 128, 128});
    block->setColor(cocos2d::ccColor3B{0, 0, 255});
    for (const auto& child : block->getChildren())
        EXPECT_EQ(std::dynamic_pointer_cast<CCLabelTTF>(child)->getDisplayedColor(), (cocos2d::ccColor3B{0, 0, 128}));
}

TEST_F(LabelTTFTest, EmptyTextAndMeasuring)
{
    auto l = make();
    l->setText("");
    EXPECT_EQ(l->getContentSize(), CCSize(0, 0));
    EXPECT_NE(l->getTexture(), nullptr);

    // Measuring: line feeds make rows, a width wraps long rows.
    const CCSize one = cocos2d::measureTrueTypeText("ab", kFont, kSize);
    const CCSize two = cocos2d::measureTrueTypeText("ab\n\nab", kFont, kSize);
    EXPECT_EQ(two.width, one.width);
    EXPECT_EQ(two.height, 3 * one.height);
    const CCSize wrapped = cocos2d::measureTrueTypeText("ab", kFont, kSize, one.width / 2 + 0.5f, 0);
    EXPECT_EQ(wrapped.height, 2 * one.height);
    EXPECT_EQ(wrapped.width, float(int32_t(one.width / 2 + 0.5f)));
}

} // namespace
