#include "app/Locale.h"
#include "engine/CCBMFontConfiguration.h"
#include "engine/CCLabelBMFontMultiline.h"
#include "engine/CCLabelTTF.h"
#include "gui/core/GUIFrame.h"
#include "gui/text/GUILabel.h"
#include "gui/text/GUILabelWithCurssor.h"
#include "gui/text/TextStyle.h"
#include "screens/main/MainGUI.h"
#include "support/GuiTestScreen.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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
    // Before the space, where no glyph's ink reaches.
    label->setCursorIndex(3);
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


namespace {

// The spaces of a text keep their width on screen: with the bundle's fonts at
// the test's scale a text with spaces is wider than the same text without
// them by about a space each, and the drawn words stand apart by a run of
// empty columns that the text without spaces does not have.
TEST_F(GUILabelTest, SpacesKeepTheirWidthOnScreen)
{
    struct Case {
        const char* spaced;
        const char* glued;
    };
    const Case cases[] = {
        {"Забыли пароль?", "Забылипароль?"},
        {"хотите выйти", "хотитевыйти"},
        {"получен файл", "полученфайл"},
    };
    // The widest run of ink-free columns between the first and the last
    // inked column of a label drawn at (2, 10).
    auto widestGap = [this](const GUILabelPtr& label) {
        label->setPosition(2, 10, WidgetAlign::Left | WidgetAlign::Bottom);
        gui->addWidget(label);
        draw();
        std::vector<bool> inked(size_t(label->getWidth()), false);
        for (int x = 0; x < label->getWidth() && 2 + x < kWidth; ++x)
            for (int y = 0; y < label->getHeight() && 10 + y < kHeight; ++y) {
                const auto p = readPixel(2 + x, 10 + y);
                if (p.r + p.g + p.b > 60) {
                    inked[size_t(x)] = true;
                    break;
                }
            }
        gui->removeWidget(label);
        int first = -1, last = -1;
        for (int x = 0; x < int(inked.size()); ++x)
            if (inked[size_t(x)]) {
                first = first < 0 ? x : first;
                last = x;
            }
        int widest = 0, run = 0;
        for (int x = first; first >= 0 && x <= last; ++x) {
            run = inked[size_t(x)] ? 0 : run + 1;
            widest = std::max(widest, run);
        }
        return widest;
    };
    for (const char* face : {"small", "normal", "large"}) {
        const std::string font = std::string("static/data/font/") + face + ".fnt";
        const auto blank = GUILabel::create(" ", font);
        EXPECT_GE(blank->getWidth(), 3) << face;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(face) + ": " + c.spaced);
            const auto spaced = GUILabel::create(c.spaced, font);
            const auto glued = GUILabel::create(c.glued, font);
            EXPECT_GE(spaced->getWidth(), glued->getWidth() + blank->getWidth() - 1);
            const int spacedGap = widestGap(spaced);
            const int gluedGap = widestGap(glued);
            EXPECT_GE(spacedGap, 2);
            EXPECT_GT(spacedGap, gluedGap);
        }
    }
}

// At the default window (896 x 819, screen scale 75 %) body text stands at
// least 11 px high on screen: a capital's top to a descender's foot, at the
// labels' scale there; a space stays at least 3 px wide.
TEST_F(GUILabelTest, BodyTextIsElevenPixelsHighAtTheDefaultWindow)
{
    const float defaultScale = 1.1f * 0.75f * std::min(896.0f / 2499.2f, 819.0f / 1548.8f);
    for (const char* face : {"small", "small_bold", "normal", "normal_bold", "large"}) {
        SCOPED_TRACE(face);
        auto label = GUILabel::create("Зр", std::string("static/data/font/") + face + ".fnt");
        ASSERT_TRUE(label->bitmapLabel());
        const auto& font = *label->bitmapLabel()->getConfiguration();
        const auto& capital = font.glyphFor(0x0417); // З
        const auto& descender = font.glyphFor(0x0440); // р
        const float ink = float(descender.yOffset) + descender.height - float(capital.yOffset);
        EXPECT_GE(ink * defaultScale, 11.0f);
        EXPECT_GE(int(float(font.glyphFor(' ').xAdvance) * defaultScale), 3);
    }
}

// A name wider than its room shows its beginning and an ellipsis and fits;
// the label's text stays whole; a name that fits is left alone; labels that
// share a row share its room.
TEST_F(GUILabelTest, LongNamesAreCutWithAnEllipsisToTheirRoom)
{
    const std::string font = "static/data/font/large.fnt";
    const std::string nick = "Длиннющееимяперсонажасервера Очень Далёкого Севера";
    auto label = GUILabel::create(nick, font);
    const int natural = label->getWidth();
    for (int room : {natural + 5, natural, natural / 2, 20, 1}) {
        SCOPED_TRACE(room);
        label->fitToWidth(room);
        const std::wstring shown = label->getDisplayedText();
        EXPECT_EQ(label->getText(), nick);
        if (room >= natural) {
            EXPECT_EQ(label->getWidth(), natural);
            EXPECT_EQ(shown.find(L'\u2026'), std::wstring::npos);
        } else {
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown.back(), L'\u2026');
            if (room > 20) {
                EXPECT_LE(label->getWidth(), room);
            }
        }
    }
    // A new text is fitted to the same room; lifting the limit shows it all.
    label->fitToWidth(natural / 2);
    label->setText(nick + nick);
    EXPECT_LE(label->getWidth(), natural / 2);
    label->fitToWidth(0);
    EXPECT_EQ(label->getDisplayedText().back(), L'а');

    // Two names and a fixed picture in one row of 300 px.
    auto row = GUIFrame::create();
    row->init_construct();
    row->setLayout(FrameLayout::Horizontal, 6);
    row->setWidth(300);
    auto first = GUILabel::create(nick, font);
    auto second = GUILabel::create("(" + nick + ")", font);
    auto shortName = GUILabel::create("Ян", font);
    auto picture = GUIFrame::createWithSize(40, 10);
    row->addWidget(first, 0, 0.0f);
    row->addWidget(picture, 0, 0.0f);
    row->addWidget(second, 0, 0.0f);
    GUILabel::fitToRow({first, second});
    EXPECT_LE(first->getWidth() + second->getWidth() + 40 + 2 * 6, 300);
    EXPECT_EQ(first->getDisplayedText().back(), L'\u2026');
    EXPECT_EQ(second->getDisplayedText().back(), L'\u2026');
    // A short name keeps its width and leaves the rest to the long one.
    row->removeWidget(second);
    row->addWidget(shortName, 0, 0.0f);
    const int shortWidth = shortName->getWidth();
    GUILabel::fitToRow({first, shortName});
    EXPECT_EQ(shortName->getWidth(), shortWidth);
    EXPECT_LE(first->getWidth() + shortWidth + 40 + 2 * 6, 300);
    EXPECT_GT(first->getWidth(), 300 - shortWidth - 40 - 2 * 6 - 30);
}

} // namespace
