#include "app/LogRecord.h"
#include "app/Locale.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "gui/buttons/GUICheckboxFrame.h"
#include "gui/buttons/GUIFrameButton.h"
#include "gui/buttons/GUISpriteButton.h"
#include "gui/lists/GUIScrollPanel.h"
#include "gui/text/GUICustomRichTextView.h"
#include "gui/text/GUILabel.h"
#include "gui/text/GUIRichTextView.h"
#include "gui/windows/GUIAlert.h"
#include "core/AlertRequest.h"
#include "app/Dispatcher.h"
#include "network/ServerMessage.h"
#include "network/VeskuServer.h"
#include "screens/main/MainGUI.h"
#include "support/GuiBundleAtlas.h"
#include "support/GuiTestScreen.h"

#include <SDL_opengl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

struct AlertLogs : EventListener {
    AlertLogs() { Model::instance()->addListener(Evt::LogRecord, this); }
    ~AlertLogs() override { Model::instance()->removeListener(Evt::LogRecord, this); }
    void onEvent(Evt, EventDispatcher*, const EventParams& p) override
    {
        if (auto r = findAnyValue<std::shared_ptr<Vesku::Log::Record>>(p, "record"))
            if (*(*r)->title == "GUIAlert")
                lines.push_back((*r)->bodyText());
    }
    std::vector<std::string> lines;
};

class AlertTest : public testsupport::GuiTestScreen {
protected:
    void SetUp() override
    {
        setLanguageArgument("ru");
        GuiTestScreen::SetUp();
        testsupport::loadGuiBundleAtlas();
        gui->initAlertWindow();
        alert = gui->getAlert();
        gui->setAlertTagHandler([this](int32_t tag) { tags.push_back(tag); });
        Vesku::Network::setAlertHandler([this](const Vesku::Network::AlertRequest& request) {
            gui->initAlertWindow();
            showAlertRequest(*gui->getAlert(), request);
        });
    }
    void TearDown() override
    {
        Vesku::Network::setAlertHandler(nullptr);
        alert.reset();
        GuiTestScreen::TearDown();
        setLanguageArgument("");
    }
    // Delivers queued actions and the main-thread queue.
    void settle(int count = 4)
    {
        for (int i = 0; i < count; ++i) {
            frame();
            Vesku::Thread::Dispatcher::instance().runPending();
            Model::instance()->dispatchQueuedEvents();
        }
    }
    std::vector<GUIWidgetPtr> buttons() const
    {
        return alert->getButtonsFrame() ? alert->getButtonsFrame()->getChildren() : std::vector<GUIWidgetPtr>{};
    }
    // The button of the entry at the index in list order.
    GUIWidgetPtr button(size_t index) const
    {
        auto all = buttons();
        // Container order is descending layout order; entries were added
        // with the same order, the first leftmost.
        std::sort(all.begin(), all.end(), [](const GUIWidgetPtr& a, const GUIWidgetPtr& b) {
            return a->getLeft() < b->getLeft();
        });
        return all.at(index);
    }
    static void click(const GUIWidgetPtr& widget) { widget->dispatchAction(Evt::WidgetClick, WidgetParam{}); }

    std::shared_ptr<GUIAlert> alert;
    std::vector<int32_t> tags;
};

GUIAlertButtons plainButtons(std::initializer_list<std::pair<const char*, int32_t>> entries)
{
    GUIAlertButtons out;
    for (auto& e : entries)
        appendAlertButton(out, GUIAlertButtonWithTag(e.first, "Green", e.second, std::nullopt));
    return out;
}

TEST_F(AlertTest, RequestRules)
{
    const std::string reconnectText =
        "Ошибка авторизации пользователя, необходимо восстановить соединение. Нажмите восстановить.";
    struct Case {
        const char* name;
        std::string text;
        int buttons;
        bool keep;
        bool withCallback;
        // Expected.
        bool open;
        std::string title;
        std::string shownText;
        std::vector<int32_t> shownTags;
        bool closeButton;
        bool kept;
    };
    const Case cases[] = {
        {"plain", "Hello", 1, false, false, true, "ЗАГОЛОВОК", "Hello", {1}, true, false},
        {"no buttons", "Hello", 0, false, false, true, "ЗАГОЛОВОК", "Hello", {}, true, false},
        {"no text", "", 2, false, false, true, "ЗАГОЛОВОК", "", {1, 2}, true, false},
        {"kept, no callback", "x", 1, true, false, true, "ЗАГОЛОВОК", "x", {1}, false, true},
        {"kept with callback", "x", 1, true, true, true, "ЗАГОЛОВОК", "x", {1}, true, true},
        {"kept without buttons", "x", 0, true, false, true, "ЗАГОЛОВОК", "x", {}, true, true},
        {"suppressed", "A Request error here", 1, false, false, false, "", "", {}, true, false},
        {"suppressed undefined", "Undefined error message", 1, false, false, false, "", "", {}, true, false},
        {"authorization", "server: Unhandled request 12", 2, false, false, true, "ИНФОРМАЦИЯ", reconnectText, {-66},
         false, true},
        {"unauthorized", "Unauthorized request", 0, false, true, true, "ИНФОРМАЦИЯ", reconnectText, {-66}, true, true},
        {"case-sensitive", "unhandled request", 0, false, false, true, "ЗАГОЛОВОК", "unhandled request", {}, true,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        alert->close();
        settle();
        GUIAlertButtons list;
        for (int i = 1; i <= c.buttons; ++i)
            appendAlertButton(list, GUIAlertButtonWithTag("B" + std::to_string(i), "Green", i, std::nullopt));
        std::function<void()> callback;
        if (c.withCallback)
            callback = [] {};
        gui->showAlert("Заголовок", c.text, list, c.keep, false, callback);
        EXPECT_EQ(alert->isOpen(), c.open);
        if (!c.open)
            continue;
        EXPECT_EQ(alert->getTitleLabel()->getText(), c.title);
        EXPECT_EQ(alert->isKept(), c.kept);
        EXPECT_EQ(!alert->getCloseButton()->isHidden(), c.closeButton);
        if (c.shownText.empty()) {
            EXPECT_FALSE(alert->getTextFrame());
        } else {
            ASSERT_TRUE(alert->getTextFrame());
            auto view = std::static_pointer_cast<GUIRichTextView>(alert->getTextFrame()->getChildren().at(0));
            EXPECT_EQ(view->getText(), c.shownText);
            EXPECT_GE(alert->getTextFrame()->getHeight(), 200);
            // The text stands above the buttons.
            if (alert->getButtonsFrame()) {
                EXPECT_GT(alert->getTextFrame()->getBottom(), alert->getButtonsFrame()->getBottom());
            }
        }
        EXPECT_EQ(buttons().size(), c.shownTags.size());
        EXPECT_EQ(bool(alert->getButtonsFrame()), !c.shownTags.empty());
        for (size_t i = 0; i < c.shownTags.size() && i < buttons().size(); ++i)
            EXPECT_EQ(button(i)->getActionId(), c.shownTags[i]);
        EXPECT_EQ(alert->getWidth(), 360);
    }
}

TEST_F(AlertTest, SuppressedAndDroppedRequestsAreLogged)
{
    AlertLogs logs;
    gui->showAlert("t", "Request error", {}, false, false, nullptr);
    gui->showAlert("t", "Unhandled message", {}, false, false, nullptr);
    ASSERT_TRUE(alert->isOpen());
    int dropped = 0;
    gui->showAlert("t", "later", {}, false, false, [&] { ++dropped; });
    EXPECT_EQ(alert->getTitleLabel()->getText(), "ИНФОРМАЦИЯ");
    settle();
    EXPECT_EQ(dropped, 0);
    EXPECT_EQ(logs.lines, (std::vector<std::string>{"suppressed: Request error",
                                                    "dropped while a kept alert is open: later"}));
    // The reconnect button reports -66 to the main window and closes.
    click(button(0));
    settle();
    EXPECT_EQ(tags, std::vector<int32_t>{-66});
    EXPECT_FALSE(alert->isOpen());
}

TEST_F(AlertTest, ReplacementDiscardsTheCallbackAndDismissalRunsItOnceNextFrame)
{
    int first = 0, second = 0;
    gui->showAlert("a", "one", plainButtons({{"Ok", 0}}), false, false, [&] { ++first; });
    gui->showAlert("b", "two", plainButtons({{"Ok", 0}}), false, false, [&] { ++second; });
    EXPECT_EQ(alert->getTitleLabel()->getText(), "B");
    settle();
    EXPECT_EQ(first, 0);
    // Dismissal with the close button: the callback runs at the next frame.
    click(alert->getCloseButton());
    frame();
    frame();
    EXPECT_FALSE(alert->isOpen());
    EXPECT_EQ(second, 0);
    settle();
    EXPECT_EQ(second, 1);
    settle();
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(alert->getCallback());
    EXPECT_TRUE(tags.empty());
    // Reopening starts from an empty message.
    gui->showAlert("c", "", {}, false, false, nullptr);
    EXPECT_FALSE(alert->getTextFrame());
    EXPECT_FALSE(alert->getButtonsFrame());
}

TEST_F(AlertTest, ButtonsWithCallbacksAndCheckBoxes)
{
    struct Case {
        const char* name;
        std::optional<bool> closeAlert;
        bool closeOnButton;
        bool staysOpen;
    };
    const Case cases[] = {
        {"unset follows the flag", std::nullopt, true, false},
        {"unset, flag off", std::nullopt, false, true},
        {"true closes", true, false, false},
        {"false stays", false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tags.clear();
        int clicked = 0;
        std::vector<bool> checks;
        GUIAlertButtons list;
        GUIAlertButtonWithTag act("Act", "Red", 5, c.closeAlert);
        act.onClick = [&] { ++clicked; };
        appendAlertButton(list, std::move(act));
        GUIAlertButtonWithTag check("Remember", "", 6, std::nullopt);
        check.onCheck = [&](bool v) { checks.push_back(v); };
        check.checked = true;
        appendAlertButton(list, std::move(check));
        gui->showAlert("t", "text", list, false, false, nullptr);
        alert->setCloseOnButton(c.closeOnButton);
        settle();
        auto box = std::dynamic_pointer_cast<Gui::Button::Checkbox::Widget>(button(1));
        ASSERT_TRUE(box);
        EXPECT_TRUE(box->isChecked());
        EXPECT_TRUE(checks.empty());
        click(box);
        settle();
        EXPECT_EQ(checks, std::vector<bool>{false});
        EXPECT_TRUE(alert->isOpen());
        click(button(0));
        frame();
        EXPECT_EQ(clicked, 0);
        settle();
        EXPECT_EQ(clicked, 1);
        EXPECT_EQ(alert->isOpen(), c.staysOpen);
        EXPECT_TRUE(tags.empty());
        alert->close();
        settle();
    }
}

TEST_F(AlertTest, WideCaptionsAndRowsWidenTheAlert)
{
    gui->showAlert("t", "x", plainButtons({{"Ok", 0}}), false, false, nullptr);
    auto caption = std::static_pointer_cast<GUIFrame>(button(0))->getChildren().at(0);
    EXPECT_EQ(caption->getWidth(), 100);
    EXPECT_EQ(alert->getWidth(), 360);
    gui->showAlert("t", "x", plainButtons({{"Ok", 0}, {"Cancel", 1}, {"Later", 2}, {"Never", 3}}), false, false,
                   nullptr);
    EXPECT_GT(alert->getButtonsFrame()->getWidth(), 360);
    EXPECT_EQ(alert->getWidth(),
              alert->getButtonsFrame()->getWidth() + alert->getPaddingLeft() + alert->getPaddingRight());
    // The next request starts at the standard width again.
    gui->showAlert("t", "x", plainButtons({{"A very long caption of a button that runs wide", 0}}), false, false,
                   nullptr);
    EXPECT_GT(std::static_pointer_cast<GUIFrame>(button(0))->getChildren().at(0)->getWidth(), 100);
}

TEST_F(AlertTest, NetworkRequestsShowThroughTheHook)
{
    int acted = 0, closed = 0;
    Vesku::Network::AlertRequest request;
    request.title = "Информация";
    request.text = "Нет денег";
    request.buttons.push_back({"Банк", "Green", -63, nullptr, {}});
    request.buttons.push_back({"Позже", "", 0, [&] { ++acted; }, {}});
    request.onClose = [&] { ++closed; };
    Vesku::Network::openAlert(request);
    ASSERT_TRUE(alert->isOpen());
    EXPECT_EQ(alert->getTitleLabel()->getText(), "ИНФОРМАЦИЯ");
    EXPECT_FALSE(alert->getCloseButton()->isHidden());
    click(button(0));
    settle();
    EXPECT_EQ(tags, std::vector<int32_t>{-63});
    EXPECT_FALSE(alert->isOpen());
    Vesku::Network::openAlert(request);
    click(button(1));
    settle();
    EXPECT_EQ(acted, 1);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(tags, std::vector<int32_t>{-63});
    EXPECT_FALSE(alert->isOpen());
}

TEST_F(AlertTest, BackdropFadesWithTheAnimation)
{
    // The alert hangs outside the view; the view shows the backdrop alone.
    gui->setSize(1000, 1000);
    auto shade = [this] {
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        root->visit();
        return int(readPixel(5, 5).r);
    };
    EXPECT_EQ(shade(), 255);
    gui->showAlert("t", "x", {}, false, false, nullptr);
    struct Step {
        float dt;
        float opacity;
    };
    // Opening: 0.7 x (1 - 4r); closing: 0.7 x 4r; r = seconds left of 0.25.
    for (const Step& s : {Step{0.1f, 0.7f * (1.0f - 0.6f)}, Step{0.1f, 0.7f * (1.0f - 0.2f)}, Step{0.1f, 0.7f}}) {
        frame(s.dt);
        EXPECT_NEAR(alert->backdropOpacity(), s.opacity, 1e-4f);
        EXPECT_NEAR(shade(), 255.0f * (1.0f - s.opacity), 2.0f);
    }
    alert->close();
    for (const Step& s : {Step{0.1f, 0.7f * 0.6f}, Step{0.1f, 0.7f * 0.2f}}) {
        frame(s.dt);
        EXPECT_NEAR(shade(), 255.0f * (1.0f - s.opacity), 2.0f);
    }
    frame(0.1f);
    EXPECT_FALSE(alert->isVisible()) << alert->getAnimTime();
    EXPECT_EQ(shade(), 255);
}

TEST_F(AlertTest, FailedCommandRepliesShowTheServerError)
{
    struct Case {
        const char* name;
        bool waiting;
        bool quiet;
        core::Amf status;
        core::Amf error;
        bool shown;
        std::string text;
    };
    const Case cases[] = {
        {"string error", true, false, core::Amf(false), core::Amf("No money"), true, "\"No money\""},
        {"quiet command", true, true, core::Amf(false), core::Amf("No money"), false, ""},
        {"status \"0\"", true, false, core::Amf("0"), core::Amf(7), true, "7"},
        {"status \"1\"", true, false, core::Amf("1"), core::Amf("x"), false, ""},
        {"status 0.0", true, false, core::Amf(0.0), core::Amf("x"), true, "\"x\""},
        {"no status", true, false, core::Amf(), core::Amf("x"), false, ""},
        {"no error", true, false, core::Amf(false), core::Amf(), false, ""},
        {"no waiting entry", false, false, core::Amf(false), core::Amf("late"), true, "\"late\""},
        {"suppressed text", true, false, core::Amf(false), core::Amf("Request error"), false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        alert->close();
        settle();
        auto& server = VeskuServer::instance();
        if (c.waiting) {
            core::Amf command = core::Amf::makeArray();
            command["cmd"] = "sellItem";
            server.waitingCommands[41] = {command, c.quiet};
        }
        auto message = std::make_shared<core::Amf>(core::Amf::makeArray());
        (*message)["seq"] = core::Amf(41);
        if (!c.status.isUndefined())
            (*message)["status"] = c.status;
        if (!c.error.isUndefined())
            (*message)["error"] = c.error;
        Vesku::Network::processServerMessage(message);
        EXPECT_EQ(alert->isOpen(), c.shown);
        if (c.shown) {
            EXPECT_EQ(alert->getTitleLabel()->getText(), "ИНФОРМАЦИЯ");
            auto view = std::static_pointer_cast<GUIRichTextView>(alert->getTextFrame()->getChildren().at(0));
            EXPECT_EQ(view->getText(), c.text);
            EXPECT_FALSE(alert->getButtonsFrame());
        }
        EXPECT_TRUE(server.waitingCommands.empty());
        Model::instance()->dispatchQueuedEvents();
    }
    VeskuServer::destroyInstance();
}

// A reply whose "error" lists levels of arrays, each level holding the one
// before it twice by reference: a few hundred bytes that expand to hundreds of
// kilobytes of text.
std::vector<uint8_t> nestedReferenceReply(int levels, size_t textBytes)
{
    std::vector<uint8_t> out;
    auto u29 = [&](uint32_t v) {
        if (v >= 0x80)
            out.push_back(uint8_t(0x80 | (v >> 7)));
        out.push_back(uint8_t(v & 0x7F));
    };
    auto name = [&](const std::string& text) {
        u29(uint32_t(text.size() << 1 | 1));
        out.insert(out.end(), text.begin(), text.end());
    };
    out.insert(out.end(), {0x0A, 0x0B, 0x01}); // dynamic anonymous object: reference 0
    name("seq");
    out.insert(out.end(), {0x04, 41});
    name("status");
    out.push_back(0x02);
    name("error");
    out.push_back(0x09); // the list of levels: reference 1
    u29(uint32_t((levels + 1) << 1 | 1));
    out.push_back(0x01);
    out.insert(out.end(), {0x09, 0x03, 0x01, 0x06}); // level 0: reference 2, one text
    name(std::string(textBytes, 'x'));
    for (int k = 1; k <= levels; ++k) {
        out.insert(out.end(), {0x09, 0x05, 0x01});
        for (int twice = 0; twice < 2; ++twice) {
            out.push_back(0x09);
            u29(uint32_t((k + 1) << 1)); // level k - 1
        }
    }
    out.push_back(0x01);
    return out;
}

TEST_F(AlertTest, NestedReferenceErrorsShowCapped)
{
    const std::vector<uint8_t> bytes = nestedReferenceReply(9, 150);
    EXPECT_LE(bytes.size(), 260u);
    auto message = std::make_shared<core::Amf>();
    ASSERT_EQ(message->decode(bytes.data(), int32_t(bytes.size())), int32_t(bytes.size()));
    ASSERT_TRUE(message->find("error"));
    EXPECT_GT(message->find("error")->dump().size(), 100000u);
    auto& server = VeskuServer::instance();
    core::Amf command = core::Amf::makeArray();
    command["cmd"] = "sellItem";
    server.waitingCommands[41] = {command, false};
    Vesku::Network::processServerMessage(message);
    ASSERT_TRUE(alert->isOpen());
    ASSERT_TRUE(alert->getTextView());
    const std::string& text = alert->getTextView()->getText();
    // The log's cut form, within the alert's cap (escaping adds a mark per
    // brace at most).
    EXPECT_LE(text.size(), 2u * 4096u);
    const std::string marker(core::Amf::LogTextCutMarker);
    ASSERT_GE(text.size(), marker.size());
    EXPECT_EQ(text.substr(text.size() - marker.size()), marker);
    Model::instance()->dispatchQueuedEvents();
    VeskuServer::destroyInstance();
}

TEST_F(AlertTest, LongTextsScrollInAnAlertThatFitsTheScreen)
{
    // The default window of the client (the test surface is smaller than
    // any alert).
    gui->setSize(896, 819);
    // Short texts keep the view in the text frame itself.
    gui->showAlert("Информация", "Коротко.", plainButtons({{"Ok", 0}}), false, false, nullptr);
    EXPECT_FALSE(alert->getTextScroll());
    EXPECT_EQ(alert->getTextFrame()->getChildren().at(0), alert->getTextView());

    std::string text;
    for (int i = 0; text.size() < 60000; ++i)
        text += "Строка " + std::to_string(i) + " длинного сообщения сервера\n";
    gui->showAlert("Информация", text, plainButtons({{"Да", 1}, {"Нет", 0}}), false, false, [] {});
    ASSERT_TRUE(alert->isOpen());
    EXPECT_LE(alert->getHeight(), GUIAlert::maxAlertHeight());
    // Every part of the alert lies on the main window.
    auto onScreen = [&](const GUIWidgetPtr& w) {
        ASSERT_TRUE(w);
        const auto a = convertToMainGuiSpace(w.get(), cocos2d::CCPoint(0.0f, 0.0f));
        const auto b = convertToMainGuiSpace(w.get(), cocos2d::CCPoint(float(w->getWidth()), float(w->getHeight())));
        EXPECT_GE(a.x, 0.0f);
        EXPECT_GE(a.y, 0.0f);
        EXPECT_LE(b.x, float(gui->getWidth()));
        EXPECT_LE(b.y, float(gui->getHeight()));
    };
    onScreen(alert);
    onScreen(alert->getTitlePanel());
    onScreen(alert->getCloseButton());
    onScreen(alert->getButtonsFrame());
    EXPECT_TRUE(alert->getCloseButton()->isVisible());

    // The text scrolls in the toolkit's panel, from its top.
    auto scroll = alert->getTextScroll();
    ASSERT_TRUE(scroll);
    onScreen(scroll);
    EXPECT_EQ(scroll->getContent()->getChildAt(0), alert->getTextView());
    EXPECT_TRUE(scroll->isScrollable());
    EXPECT_EQ(scroll->getScrollOffset(), 0);
    EXPECT_TRUE(scroll->getBackButton()->isHidden());
    EXPECT_FALSE(scroll->getForwardButton()->isHidden());
    EXPECT_FALSE(alert->getTextView()->isHidden());
    // The forward arrow moves it down by lines, the view stays shown.
    click(scroll->getForwardButton());
    settle(30);
    const int32_t moved = scroll->getScrollOffset();
    EXPECT_GT(moved, 0);
    EXPECT_LT(moved, scroll->getInnerHeight());
    EXPECT_FALSE(alert->getTextView()->isHidden());
    scroll->scrollToEnd();
    EXPECT_EQ(scroll->getScrollOffset(), scroll->getContent()->getHeight() - scroll->getInnerHeight());
    EXPECT_TRUE(scroll->getForwardButton()->isHidden());
    // Its last words are the cut mark of the view's bound.
    auto lines = alert->getTextView()->getContent()->getChildren();
    ASSERT_FALSE(lines.empty());
    auto last = std::static_pointer_cast<GUIFrame>(lines.front())->getChildren();
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(std::static_pointer_cast<GUILabel>(last.back())->getText(), "[cut]");

    // The next short message goes back to the plain layout.
    gui->showAlert("Информация", "Коротко.", plainButtons({{"Ok", 0}}), false, false, nullptr);
    EXPECT_FALSE(alert->getTextScroll());
}

} // namespace
