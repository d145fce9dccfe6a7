#include "app/Locale.h"
#include "engine/CCLabelBMFontMultiline.h"
#include "engine/CCLabelTTF.h"
#include "gui/text/GUILabel.h"
#include "gui/text/GUILabelWithCurssor.h"
#include "gui/text/TextStyle.h"
#include "screens/main/MainGUI.h"
#include "support/GuiTestScreen.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

namespace {

class GUILabelTest : public testsupport::GuiTestScreen {
protected:
    void SetUp() override
    {
        setLanguageArgument("ru");
        GuiTestScreen::SetUp();
        ASSERT_TRUE(TTF_WasInit() || TTF_Init() == 0);
    }
    void TearDown() override
    {
        GuiTestScreen::TearDown();
        setLanguageArgument("");
    }
};

// Every bundle font draws ink inside its label's rectangle and none outside.
TEST_F(GUILabelTest, EveryFontDrawsInsideItsRectangle)
{
    const char* faces[] = {"small",          "small_bold",      "small_outlined",  "small_gradient", "normal",
                           "normal_bold",    "normal_outlined", "normal_gradient", "large",          "large_bold",
                           "large_outlined", "huge",            "huge_bold",       "huge_outlined",  "area",
                           "invert",         "login_large",     "login_normal",    "login_small"};
    for (const char* face : faces) {
        SCOPED_TRACE(face);
        auto label = GUILabel::create("Ag", std::string("static/data/font/") + face + ".fnt");
        ASSERT_TRUE(label->bitmapLabel());
        EXPECT_FLOAT_EQ(label->getTextScale(), 1.1f * 0.5f);
        EXPECT_GT(label->getWidth(), 4);
        EXPECT_GT(label->getHeight(), 4);
        label->setPosition(7, 9, WidgetAlign::Left | WidgetAlign::Bottom);
        gui->addWidget(label);
        draw();
        int inside = 0, outside = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const auto p = readPixel(x, y);
                if (p.r + p.g + p.b == 0)
                    continue;
                const bool in = x >= 7 && x < 7 + label->getWidth() && y >= 9 && y < 9 + label->getHeight();
                (in ? inside : outside) += 1;
            }
        EXPECT_GT(inside, 10);
        EXPECT_EQ(outside, 0);
        gui->removeWidget(label);
    }
}

TEST_F(GUILabelTest, BitmapLabelSizesWrapsAndLayout)
{
    auto label = GUILabel::create("one two three four five six", "static/data/font/normal.fnt", 60);
    ASSERT_TRUE(label->bitmapLabel());
    // The wrap width in font units is the pixel width divided by the scale.
    EXPECT_EQ(int(label->bitmapLabel()->getWidth()), int(60 / (1.1f * 0.5f)));
    const std::wstring shown = label->getDisplayedText();
    EXPECT_NE(shown.find(L'\n'), std::wstring::npos);
    const auto size = label->bitmapLabel()->getContentSize();
    EXPECT_EQ(label->getWidth(), int(size.width * label->getTextScale()));
    EXPECT_EQ(label->getHeight(), int(size.height * label->getTextScale()));

    // The same text again changes nothing.
    const int h = label->getHeight();
    label->setText("one two three four five six");
    EXPECT_EQ(label->getHeight(), h);

    // No wrapping with a wrap width of 0 or below.
    for (int wrap : {0, -5}) {
        auto single = GUILabel::create("one two three four five six", "static/data/font/normal.fnt", wrap);
        EXPECT_EQ(single->getDisplayedText().find(L'\n'), std::wstring::npos) << wrap;
    }

    // setTextWithLayout keeps the label's stored wrap width; a later setText
    // wraps at what the bitmap label last received.
    label->setTextWithLayout("one two three four five six", 1000, 0, false);
    EXPECT_EQ(label->getWrapWidth(), 60);
    EXPECT_EQ(label->getDisplayedText().find(L'\n'), std::wstring::npos);
    label->setText("one two three four five six seven");
    EXPECT_EQ(label->getDisplayedText().find(L'\n'), std::wstring::npos);

    label->setTextScale(1.0f);
    EXPECT_EQ(label->getWidth(), int(label->bitmapLabel()->getContentSize().width));

    const int before = label->getHeight();
    label->setTextWithLayout("a b c d e f g h i j k l m n o p", 20, 0, false);
    const int oneSpacing = label->getHeight();
    label->setLineSpacing(5);
    EXPECT_GT(label->getHeight(), oneSpacing);
    (void)before;
}

TEST_F(GUILabelTest, TrueTypeLabelSizeAndColour)
{
    // An explicit size wins over the table's.
    GUILabel explicitSize("Abc", "static/data/font/normal.fnt", 0, 0, false, 20.0f, true);
    ASSERT_TRUE(explicitSize.trueTypeLabel());
    EXPECT_FALSE(explicitSize.bitmapLabel());
    EXPECT_FLOAT_EQ(explicitSize.getFontSize(), 20.0f);
    EXPECT_EQ(explicitSize.trueTypeLabel()->getFontName(), "Arial Unicode");
    EXPECT_GT(explicitSize.getWidth(), 0);
    EXPECT_EQ(std::string(explicitSize.trueTypeLabel()->getText()), "Abc");

    // Size 0 takes the table entry's; an unknown font the "undefined" row.
    GUILabel fromTable("Abc", "static/data/font/normal_gradient.fnt", -3, 0, false, 0.0f, true);
    EXPECT_FLOAT_EQ(fromTable.getFontSize(), ttfFontSpecFor(getTtfFontTable(), "static/data/font/normal_gradient.fnt").size);
    EXPECT_EQ(fromTable.getWrapWidth(), 0);
    EXPECT_EQ(fromTable.trueTypeLabel()->getFontColor().b, 10);
    GUILabel unknown("Abc", "static/data/font/none.fnt", 0, 0, false, 0.0f, true);
    EXPECT_EQ(unknown.trueTypeLabel()->getFontName(), "Zapfino");
    EXPECT_EQ(unknown.trueTypeLabel()->getFontColor().g, 25);
}

TEST_F(GUILabelTest, UnreadableBitmapFontLeavesAnEmptyLabel)
{
    auto label = GUILabel::create("text", "static/data/font/none.fnt");
    EXPECT_FALSE(label->bitmapLabel());
    EXPECT_EQ(label->getWidth(), 0);
    EXPECT_EQ(label->getHeight(), 0);
    label->setText("other");
    EXPECT_EQ(label->getText(), "other");
    EXPECT_TRUE(label->getDisplayedText().empty());
    label->setTextScale(2.0f);
    EXPECT_EQ(label->getWidth(), 0);
}

TEST_F(GUILabelTest, ColourAndOpacityReachTheInnerLabel)
{
    auto label = GUILabel::create("Colour", "static/data/font/normal.fnt");
    label->setColor(cocos2d::ccColor3B{10, 200, 30});
    label->setOpacity(77);
    EXPECT_EQ(label->bitmapLabel()->getColor().g, 200);
    EXPECT_EQ(label->bitmapLabel()->getOpacity(), 77);
    EXPECT_EQ(label->getColor().r, 10);
}

TEST_F(GUILabelTest, CursorBlinksAndSelectionHighlights)
{
    auto label = GUILabelWithCurssor::create("abc def", "static/data/font/normal.fnt", 0);
    label->setPosition(10, 20, WidgetAlign::Left | WidgetAlign::Bottom);
    gui->addWidget(label);
    EXPECT_EQ(label->getCursorIndex(), -1);
    label->clientUpdate(0.3f);
    EXPECT_EQ(label->getBlinkTimer(), 0.0f); // no cursor: no blinking
    auto columnLit = [&](int x) {
        for (int y = 20; y < 20 + label->getHeight(); ++y)
            if (readPixel(x, y).r > 128)
                return true;
        return false;
    };
    label->setColor(cocos2d::ccColor3B{255, 0, 0});
    label->setCursorIndex(0);
    EXPECT_EQ(label->getCursorPoint().x, 0.0f);
    label->setCursorIndex(7);
    const int cx = 10 + int(label->getCursorPoint().x);
    EXPECT_GT(cx, 20);
    draw();
    EXPECT_TRUE(columnLit(cx));
    label->clientUpdate(0.6f); // second half of the second: hidden
    draw();
    EXPECT_FALSE(columnLit(cx));
    label->clientUpdate(0.5f); // past one second: back to 0
    EXPECT_EQ(label->getBlinkTimer(), 0.0f);

    // A selection over "abc" is blue; an anchor at the cursor draws nothing.
    label->setCursorIndex(3);
    label->setSelectionAnchor(0);
    label->clientUpdate(0.6f);
    draw();
    const auto sel = readPixel(12, 20 + label->getHeight() / 2);
    EXPECT_GT(sel.b, 100);
    label->setSelectionAnchor(3);
    draw();
    EXPECT_LT(readPixel(12, 20 + label->getHeight() / 2).b, 100);
    // A new text clears the selection.
    label->setSelectionAnchor(1);
    label->setText("other");
    EXPECT_EQ(label->getSelectionAnchor(), -1);
}

} // namespace
