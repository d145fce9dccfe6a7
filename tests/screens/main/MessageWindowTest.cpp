#include "app/Locale.h"
#include "gui/buttons/GUIFrameButton.h"
#include "gui/buttons/GUISpriteButton.h"
#include "gui/buttons/TilesetButtons.h"
#include "gui/text/GUICustomRichTextView.h"
#include "gui/text/GUILabel.h"
#include "gui/text/GUIRichTextEdit.h"
#include "gui/windows/GUIEditTextWnd.h"
#include "gui/windows/MessageWindow.h"
#include "app/Dispatcher.h"
#include "screens/main/MainGUI.h"
#include "support/GuiBundleAtlas.h"
#include "support/GuiTestScreen.h"

#include <gtest/gtest.h>

namespace {

class MessageWindowTest : public testsupport::GuiTestScreen {
protected:
    void SetUp() override
    {
        setLanguageArgument("ru");
        GuiTestScreen::SetUp();
        testsupport::loadGuiBundleAtlas();
    }
    void TearDown() override
    {
        GuiTestScreen::TearDown();
        setLanguageArgument("");
    }
    void settle(int count = 4)
    {
        for (int i = 0; i < count; ++i) {
            frame();
            Vesku::Thread::Dispatcher::instance().runPending();
        }
    }
    // The two buttons of the row at the bottom of a content frame (first in
    // container order), left first.
    static std::vector<GUIWidgetPtr> rowButtons(const GUIFramePtr& content)
    {
        auto row = std::static_pointer_cast<GUIFrame>(content->getChildren().front());
        auto buttons = row->getChildren();
        std::sort(buttons.begin(), buttons.end(),
                  [](const GUIWidgetPtr& a, const GUIWidgetPtr& b) { return a->getLeft() < b->getLeft(); });
        return buttons;
    }
    static void click(const GUIWidgetPtr& w) { w->dispatchAction(Evt::WidgetClick, WidgetParam{}); }
    // A press and release at the widget's centre through the pointer input.
    void tap(const GUIWidgetPtr& w)
    {
        const cocos2d::CCPoint c =
            w->convertToWorldSpace(cocos2d::CCPoint(float(w->getWidth() / 2), float(w->getHeight() / 2)));
        press(c.x, c.y);
        frame();
        release(c.x, c.y);
        settle();
    }
    // A dialog button: the tileset text button with a markup caption in the
    // font, over the normal tileset with the pressed one beside it.
    static void expectDialogButton(const GUIWidgetPtr& w, const std::string& font)
    {
        auto button = std::dynamic_pointer_cast<Gui::Button::ClickableTilesetButton>(w);
        ASSERT_TRUE(button);
        ASSERT_EQ(button->getChildCount(), 1);
        auto caption = std::dynamic_pointer_cast<GUICustomRichTextView>(button->getChildren().front());
        ASSERT_TRUE(caption);
        EXPECT_EQ(caption->currentStyle().font, font);
        EXPECT_TRUE(button->getAttachedNode(0));
        EXPECT_TRUE(button->getAttachedNode(1));
        EXPECT_TRUE(button->getPressedLook().tilesetPair);
    }
};

// Captions are markup: a price shows as money, not as its element text; the
// buttons answer a real press and release.
TEST_F(MessageWindowTest, MarkupCaptionsAndPointerClicks)
{
    auto question = Gui::Message::Window::create();
    gui->addWidget(question);
    std::vector<std::string> calls;
    Gui::Message::MessageDef def;
    def.title = "покупка";
    def.yesText = "Купить {MONEY 150}";
    def.noText = "Нет {MONEY 20}";
    def.onYes = [&] { calls.push_back("yes"); };
    def.onNo = [&] { calls.push_back("no"); };
    question->openWithData(def);
    settle();
    auto buttons = rowButtons(question->getContentFrame());
    ASSERT_EQ(buttons.size(), 2u);
    for (const auto& b : buttons) {
        EXPECT_TRUE(testsupport::moneyTreeHas(*b));
        EXPECT_FALSE(testsupport::labelTreeHas(*b, "MONEY"));
    }
    tap(buttons[0]);
    EXPECT_EQ(calls, std::vector<std::string>{"yes"});
    EXPECT_FALSE(question->isOpen());

    auto entry = Gui::Message::GUIEditTextWnd::create();
    gui->addWidget(entry);
    Gui::Message::GUIEditTextWndDef edit;
    edit.okText = "Да {MONEY 5}";
    edit.onOk = [&](const std::string& text) { calls.push_back("ok:" + text); };
    entry->openWithDef(edit);
    settle();
    buttons = rowButtons(entry->getContentFrame());
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_TRUE(testsupport::moneyTreeHas(*buttons[0]));
    tap(buttons[0]);
    EXPECT_EQ(calls, (std::vector<std::string>{"yes", "ok:"}));
    EXPECT_FALSE(entry->isOpen());
}

TEST_F(MessageWindowTest, QuestionButtonsAndReopening)
{
    auto window = Gui::Message::Window::create();
    gui->addWidget(window);
    EXPECT_TRUE(window->getCloseButton()->isHidden());
    struct Case {
        const char* yes;
        const char* no;
        int32_t width; // expected equal width (at least 200 x 0.5)
    };
    for (const Case& c : {Case{"Да", "Нет", 100}, Case{"Да", "Отказаться от всего сразу и навсегда", -1}}) {
        SCOPED_TRACE(c.no);
        std::vector<std::string> calls;
        Gui::Message::MessageDef def;
        def.title = "вопрос";
        def.yesText = c.yes;
        def.noText = c.no;
        def.content = GUILabel::create("first", "static/data/font/normal.fnt");
        def.onYes = [&] { calls.push_back("yes"); };
        window->openWithData(def);
        auto first = def.content;
        def.content = GUILabel::create("second", "static/data/font/normal.fnt");
        def.onNo = [&] { calls.push_back("no"); };
        window->openWithData(def);
        EXPECT_EQ(first->getParentFrame(), nullptr);
        ASSERT_EQ(window->getContentFrame()->getChildCount(), 2);
        EXPECT_EQ(window->getTitleLabel()->getText(), "ВОПРОС");
        // The row stands below the content.
        EXPECT_LT(window->getContentFrame()->getChildren().front()->getBottom(), def.content->getBottom());
        auto buttons = rowButtons(window->getContentFrame());
        ASSERT_EQ(buttons.size(), 2u);
        expectDialogButton(buttons[0], "static/data/font/normal.fnt");
        expectDialogButton(buttons[1], "static/data/font/small_gradient.fnt");
        EXPECT_EQ(buttons[0]->getWidth(), buttons[1]->getWidth());
        if (c.width > 0)
            EXPECT_EQ(buttons[0]->getWidth(), c.width);
        else
            EXPECT_GT(buttons[0]->getWidth(), 100);
        EXPECT_TRUE(window->isOpen());
        // Top edge at the top of the screen, centred.
        EXPECT_EQ(window->getBottom() + window->getHeight() - 1, gui->getHeight());
        click(buttons[1]);
        settle();
        EXPECT_EQ(calls, std::vector<std::string>{"no"});
        EXPECT_FALSE(window->isOpen());
        window->openWithData(def);
        click(rowButtons(window->getContentFrame())[0]);
        settle();
        EXPECT_EQ(calls, (std::vector<std::string>{"no", "yes"}));
        EXPECT_FALSE(window->isOpen());
    }
    // Empty callbacks only close.
    window->openWithData(Gui::Message::MessageDef{});
    click(rowButtons(window->getContentFrame())[0]);
    settle();
    EXPECT_FALSE(window->isOpen());
}

TEST_F(MessageWindowTest, TextEntryOkCancelAndDismiss)
{
    auto window = Gui::Message::GUIEditTextWnd::create();
    gui->addWidget(window);
    std::vector<std::string> calls;
    Gui::Message::GUIEditTextWndDef def;
    def.title = "ник";
    def.onOk = [&](const std::string& text) { calls.push_back("ok:" + text); };
    def.onCancel = [&] { calls.push_back("cancel"); };
    def.onDismiss = [&] { calls.push_back("dismiss"); };
    struct Case {
        const char* name;
        std::string typed;
        int button; // 0 ok, 1 cancel, -1 the close button
        std::string call;
    };
    const Case cases[] = {
        {"ok with an empty field", "", 0, "ok:"},
        {"ok with a name", "Вася", 0, "ok:Вася"},
        {"cancel", "x", 1, "cancel"},
        {"close button dismisses", "x", -1, "dismiss"},
        {"reopened flags cleared", "", -1, "dismiss"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        window->openWithDef(def);
        EXPECT_TRUE(window->isOpen());
        EXPECT_FALSE(window->getCloseButton()->isHidden());
        EXPECT_EQ(window->getTitleLabel()->getText(), "НИК");
        auto field = window->getField();
        ASSERT_TRUE(field);
        EXPECT_EQ(field->getWidth(), 200);
        EXPECT_EQ(field->getHeight(), 46);
        // The default text style in the large font.
        EXPECT_EQ(field->getStyle().font, "static/data/font/large.fnt");
        EXPECT_EQ(field->getStyle().color, TextStyle().color);
        if (!c.typed.empty()) {
            ASSERT_TRUE(field->attachWithIME());
            field->insertText(c.typed.c_str(), int32_t(c.typed.size()));
        }
        auto buttons = rowButtons(window->getContentFrame());
        ASSERT_EQ(buttons.size(), 2u);
        EXPECT_EQ(buttons[0]->getWidth(), buttons[1]->getWidth());
        EXPECT_GE(buttons[0]->getWidth(), 50);
        expectDialogButton(buttons[0], "static/data/font/normal.fnt");
        expectDialogButton(buttons[1], "static/data/font/normal.fnt");
        if (c.button >= 0) {
            click(buttons[size_t(c.button)]);
        } else {
            WidgetParam p;
            gui->onWidgetAction(window->getCloseButton().get(), GUIWindow2::kCloseActionId, Evt::WidgetClick, p);
        }
        settle();
        EXPECT_FALSE(window->isOpen());
        EXPECT_FALSE(field->isFocused());
        EXPECT_EQ(calls, std::vector<std::string>{c.call});
    }
}

} // namespace
