#include "app/LogRecord.h"
#include "app/Locale.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "app/GuiScale.h"
#include "gui/buttons/GUISpriteButton.h"
#include "gui/buttons/TilesetButtons.h"
#include "gui/core/Tileset.h"
#include "gui/text/GUILabel.h"
#include "gui/windows/GUIWindow2.h"
#include "app/Dispatcher.h"
#include "support/GuiBundleAtlas.h"
#include "support/ToolkitTestScreen.h"

#include <gtest/gtest.h>

namespace {

struct WindowEvents : EventListener {
    WindowEvents()
    {
        Model::instance()->addListener(Evt::WindowOpened, this);
        Model::instance()->addListener(Evt::WindowClosed, this);
        Model::instance()->addListener(Evt::LogRecord, this);
    }
    ~WindowEvents() override
    {
        Model::instance()->removeListener(Evt::WindowOpened, this);
        Model::instance()->removeListener(Evt::WindowClosed, this);
        Model::instance()->removeListener(Evt::LogRecord, this);
    }
    void onEvent(Evt code, EventDispatcher*, const EventParams& p) override
    {
        if (code == Evt::LogRecord) {
            if (auto r = findAnyValue<std::shared_ptr<Vesku::Log::Record>>(p, "record"))
                logs.push_back(*(*r)->title + "|" + (*r)->bodyText());
            return;
        }
        seen.push_back({code, getAnyValue<std::string>(p, "module", ""), getAnyValue<int32_t>(p, "id", -1)});
    }
    struct Seen {
        Evt code;
        std::string module;
        int32_t id;
    };
    std::vector<Seen> seen;
    std::vector<std::string> logs;
};

class WindowTest : public testsupport::ToolkitTestScreen {
protected:
    void SetUp() override
    {
        setLanguageArgument("ru");
        ToolkitTestScreen::SetUp();
        testsupport::loadGuiBundleAtlas();
    }
    void TearDown() override
    {
        ToolkitTestScreen::TearDown();
        setLanguageArgument("");
    }
    std::shared_ptr<GUIWindow2> makeWindow(const std::string& name, int32_t style)
    {
        auto window = std::make_shared<GUIWindow2>(name, style, 0);
        window->init_construct();
        return window;
    }
    void frameWithQueue()
    {
        Vesku::Thread::Dispatcher::instance().runPending();
        frame();
    }
};

TEST_F(WindowTest, StylesTitlePartsAndPaddings)
{
    const std::string tilesets = "static/data/gui/tilesets/windows/";
    struct Case {
        int32_t style;
        const char* background;
        bool panel;
        bool superTitle;
    };
    const Case cases[] = {
        {0, "general_", false, false}, {1, "general_", true, false},     {2, "big_general_", false, true},
        {3, "big_general_", true, true}, {7, "general_", false, false}, {-1, "general_", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        auto window = makeWindow("w", c.style);
        auto bg = createNineSliceTileset(0, tilesets + c.background, 8);
        auto panel = createNineSliceTileset(0, tilesets + "title_panel_", 8);
        auto super = createNineSliceTileset(0, tilesets + "super_title_", 8);
        ASSERT_TRUE(bg && panel && super);
        ASSERT_NE(bg->getTopHeight(), 0);
        EXPECT_EQ(bool(window->getTitlePanel()), c.panel);
        EXPECT_EQ(bool(window->getTitleLabel()), c.panel);
        EXPECT_EQ(bool(window->getSuperTitleFrame()), c.superTitle);
        EXPECT_EQ(window->getPaddingLeft(), int32_t(bg->getLeftWidth() - 3.0f));
        EXPECT_EQ(window->getPaddingBottom(), int32_t(bg->getBottomHeight() - 3.0f));
        EXPECT_EQ(window->getPaddingRight(), int32_t(bg->getRightWidth() - 3.0f));
        EXPECT_EQ(window->getPaddingTop(),
                  int32_t(bg->getTopHeight() - 1.0f) + (c.panel ? panel->getMinHeight() : 0));
        EXPECT_EQ(window->getTitleOverhang(), c.superTitle ? super->getMinHeight() - bg->getTopHeight() : 0);
        EXPECT_FALSE(window->isOpen());
        EXPECT_FALSE(window->isVisible());
        EXPECT_FALSE(window->getCloseButton()->isHidden());
        EXPECT_TRUE(window->getHelpButton()->isHidden());
        // Below the padding: exactly the padding sums.
        window->setSize(1, 1);
        EXPECT_EQ(window->getWidth(), window->getPaddingLeft() + window->getPaddingRight());
        EXPECT_EQ(window->getHeight(), window->getPaddingTop() + window->getPaddingBottom());
        window->setSize(300, 200);
        // The close button at the top right corner inside the border (a
        // right- or top-aligned widget includes the pixel at its position).
        const int32_t inset = 2 * (bg->getLeftWidth() / 2);
        auto close = window->getCloseButton();
        EXPECT_EQ(close->getLeft() + close->getWidth() - 1, 300 - inset);
        EXPECT_EQ(close->getBottom() + close->getHeight() - 1, 200 - bg->getTopHeight());
        // Dragging only by the title parts.
        auto corner = window->convertToWorldSpace(cocos2d::CCPoint(150, 10));
        EXPECT_FALSE(window->canDragAt(corner));
        if (c.panel) {
            auto title = window->getTitlePanel();
            EXPECT_EQ(title->getWidth(), 300 - inset - close->getWidth());
            EXPECT_EQ(title->getLeft(), bg->getLeftWidth() / 2);
            EXPECT_TRUE(window->canDragAt(title->convertToWorldSpace(cocos2d::CCPoint(5, 2))));
        }
        if (c.superTitle) {
            auto st = window->getSuperTitleFrame();
            EXPECT_EQ(st->getWidth(), 300);
            EXPECT_EQ(st->getBottom(), 200 - bg->getTopHeight());
            EXPECT_TRUE(window->canDragAt(st->convertToWorldSpace(cocos2d::CCPoint(5, st->getHeight() - 2))));
            EXPECT_EQ(int32_t(window->boundingBox().size.height), 200 + window->getTitleOverhang());
        }
    }
}

TEST_F(WindowTest, TitleTextInCapitalsAndIcon)
{
    auto window = makeWindow("bag", 3);
    window->setSize(400, 200);
    auto icon = GUIWidget::create();
    icon->setSize(10, 8);
    window->setTitleIcon(icon);
    window->setTitle("сумка bag", 0);
    EXPECT_EQ(window->getTitleLabel()->getText(), "СУМКА BAG");
    EXPECT_FALSE(window->getTitleIcon());
    EXPECT_EQ(icon->getParentFrame(), nullptr);
    window->setTitleIcon(icon);
    EXPECT_EQ(window->getTitleLabel()->getText(), "");
    EXPECT_EQ(icon->getLeft(), window->getTitlePanel()->getPaddingLeft());
    EXPECT_EQ(icon->getBottom(), window->getTitlePanel()->getHeight() / 2 - 4);
    window->setSuperTitle("главная");
    EXPECT_EQ(window->getSuperTitleLabel()->getText(), "ГЛАВНАЯ");

    // Parts the style lacks: nothing happens.
    auto plain = makeWindow("plain", 0);
    plain->setTitle("x", 0);
    plain->setSuperTitle("x");
    plain->setTitleIcon(icon);
    plain->setTitleColor(cocos2d::ccColor3B{1, 2, 3});
    EXPECT_FALSE(plain->getTitleLabel());
}

TEST_F(WindowTest, TitleButtonIsTheStandardTextButton)
{
    // Automatic width from the caption and its paddings, the green tileset's
    // height, the pressed tint only while pressed, the callback on a click.
    auto window = makeWindow("bag", 1);
    window->setSize(400, 200);
    window->setPosition(0, 0, 0x24);
    window->setAnimateOpenClose(false);
    gui->addWidget(window);
    window->open();
    int clicks = 0;
    ASSERT_EQ(window->addTitleButton("Short", [&] { ++clicks; }), 0);
    ASSERT_EQ(window->addTitleButton("A much longer caption", [&] { clicks += 10; }), 1);
    frame();
    auto extra = window->getExtraTitleFrame();
    std::vector<std::shared_ptr<Gui::Default::Button::Detail::ButtonWithTextImplFrame>> buttons;
    for (const auto& child : extra->getChildren())
        buttons.push_back(std::dynamic_pointer_cast<Gui::Default::Button::Detail::ButtonWithTextImplFrame>(child));
    ASSERT_EQ(buttons.size(), 2u);
    ASSERT_TRUE(buttons[0] && buttons[1]);
    auto green = createNineSliceTileset(0, "static/data/gui/tilesets/general/buttons/btn_green_", 8);
    ASSERT_TRUE(green);
    for (const auto& button : buttons) {
        const auto& caption = button->getCaption();
        ASSERT_TRUE(caption);
        EXPECT_EQ(button->getWidth(), caption->getWidth() + 2 * int32_t(20 * getGuiScale()));
        EXPECT_EQ(button->getHeight(), green->getMinHeight());
        EXPECT_EQ(caption->getColor().r, 255);
    }
    EXPECT_LT(buttons[0]->getWidth(), buttons[1]->getWidth());
    auto& button = *buttons[0];
    auto centre = button.convertToWorldSpace(cocos2d::CCPoint(button.getWidth() / 2.0f, button.getHeight() / 2.0f));
    press(centre.x, centre.y);
    frame();
    EXPECT_EQ(button.getCaption()->getColor().r, 191);
    release(centre.x, centre.y);
    frames(3);
    Vesku::Thread::Dispatcher::instance().runPending();
    EXPECT_EQ(button.getCaption()->getColor().r, 255);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowTest, OpenAndCloseAnnounceNameTagAndLog)
{
    WindowEvents events;
    auto window = makeWindow("bag", 1);
    window->setSize(100, 80);
    window->setTag(42);
    gui->addWidget(window);
    window->open();
    frame();
    Vesku::Thread::Dispatcher::instance().runPending();
    window->close();
    frames(20);
    Vesku::Thread::Dispatcher::instance().runPending();
    ASSERT_EQ(events.seen.size(), 2u);
    EXPECT_EQ(events.seen[0].code, Evt::WindowOpened);
    EXPECT_EQ(events.seen[1].code, Evt::WindowClosed);
    for (auto& s : events.seen) {
        EXPECT_EQ(s.module, "bag");
        EXPECT_EQ(s.id, 42);
    }
    std::vector<std::string> windowLogs;
    for (auto& l : events.logs)
        if (l.rfind("GUIWindow2|", 0) == 0)
            windowLogs.push_back(l);
    EXPECT_EQ(windowLogs, (std::vector<std::string>{"GUIWindow2|onOpen: bag", "GUIWindow2|onClose: bag"}));
}

TEST_F(WindowTest, FitToScreen)
{
    struct Case {
        int32_t w, h, style;
        float aspect;
        int32_t width, height;
    };
    // s = 0.5: margins 60 + 60, the available height H - top - 74.
    const Case cases[] = {
        {2000, 400, 1, 2.0f, 2 * 326, 326},
        {300, 400, 1, 2.0f, 300 - 120, 326},
        {2000, 400, 1, 0.5f, 163, 326},
    };
    for (const auto& c : cases) {
        gui->setSize(c.w, c.h);
        auto window = makeWindow("w", c.style);
        window->fitToScreen(c.aspect);
        EXPECT_EQ(window->getWidth(), c.width);
        EXPECT_EQ(window->getHeight(), c.height);
        EXPECT_EQ(window->getLeft() + window->getWidth() / 2, c.w / 2);
        EXPECT_EQ(window->getBottom() + window->getHeight() - 1, c.h);
    }
    auto big = makeWindow("big", 3);
    gui->setSize(2000, 400);
    big->fitToScreen(2.0f);
    const int32_t top = big->getTitleOverhang() + 18;
    EXPECT_EQ(big->getHeight(), 400 - top - 74);
    EXPECT_EQ(big->getBottom() + big->getHeight() - 1, 400 - top);
}

} // namespace
