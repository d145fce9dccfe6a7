#include "gui/buttons/GUISpriteButton.h"
#include "gui/lists/GUIScrollPanel.h"
#include "support/GuiBundleAtlas.h"
#include "support/ToolkitTestScreen.h"

#include <gtest/gtest.h>

namespace {

class GUIScrollPanelTest : public testsupport::ToolkitTestScreen {
protected:
    void SetUp() override
    {
        ToolkitTestScreen::SetUp();
        testsupport::loadGuiBundleAtlas();
    }
    // A panel 100 x 160 (buttons 40 high: inner 80, lines at 40 and 120) with
    // items of 80 x 30.
    std::shared_ptr<GUIScrollPanel> makePanel(int items)
    {
        auto panel = std::make_shared<GUIScrollPanel>();
        panel->init_construct();
        gui->addWidget(panel);
        panel->setSize(100, 160);
        for (int i = 0; i < items; ++i) {
            auto item = GUIWidget::create();
            item->setSize(80, 30);
            panel->addItem(item);
        }
        return panel;
    }
    static void runUntilStill(GUIScrollPanel& panel)
    {
        for (int i = 0; i < 600 && (panel.isMovingBack() || panel.isMovingForward()); ++i)
            panel.clientUpdate(1.0f / 60.0f);
    }
    void release(GUIScrollPanel& panel)
    {
        WidgetParam p;
        panel.onWidgetAction(panel.getContent().get(), 0, Evt::WidgetDragged, p);
        panel.onWidgetAction(panel.getContent().get(), 0, Evt::WidgetMoveOutside, p);
        runUntilStill(panel);
    }
};

TEST_F(GUIScrollPanelTest, ShortContentIsCentredWithoutButtons)
{
    auto panel = makePanel(2);
    ASSERT_EQ(panel->getPaddingTop(), 40);
    EXPECT_FALSE(panel->isScrollable());
    EXPECT_EQ(panel->getContent()->getBottom(), 50);
    EXPECT_TRUE(panel->getBackButton()->isHidden());
    EXPECT_TRUE(panel->getForwardButton()->isHidden());
    EXPECT_EQ(panel->getScrollOffset(), 0);
    release(*panel);
    EXPECT_EQ(panel->getContent()->getBottom(), 50);
}

TEST_F(GUIScrollPanelTest, ButtonsStepByAnItemAndStopAtTheEnds)
{
    auto panel = makePanel(6);
    ASSERT_TRUE(panel->isScrollable());
    panel->scrollToStart();
    EXPECT_EQ(panel->getScrollOffset(), 0);
    EXPECT_TRUE(panel->getBackButton()->isHidden());
    EXPECT_FALSE(panel->getForwardButton()->isHidden());
    struct Click {
        bool forward;
        int offset;
    };
    const Click clicks[] = {{true, 30}, {true, 60}, {true, 90}, {true, 100}, {false, 70}, {false, 40}};
    for (const auto& c : clicks) {
        WidgetParam p;
        panel->onWidgetAction((c.forward ? panel->getForwardButton() : panel->getBackButton()).get(), 0,
                              Evt::WidgetClick, p);
        runUntilStill(*panel);
        EXPECT_EQ(panel->getScrollOffset(), c.offset) << c.forward;
    }
    panel->scrollToEnd();
    EXPECT_EQ(panel->getScrollOffset(), 100);
    EXPECT_TRUE(panel->getForwardButton()->isHidden());
    EXPECT_FALSE(panel->getBackButton()->isHidden());
}

TEST_F(GUIScrollPanelTest, ItemsFadeByTheirHiddenPart)
{
    auto panel = makePanel(6);
    struct Case {
        int offset;
        bool topHidden;
        int topOpacity;
    };
    // The first item spans 120 - offset .. 150 - offset above the top line 120.
    const Case cases[] = {{0, false, 255}, {5, false, 170}, {10, false, 85}, {15, false, 0}, {16, true, -1}};
    for (const auto& c : cases) {
        panel->scrollTo(c.offset);
        ASSERT_EQ(panel->getScrollOffset(), c.offset);
        auto first = panel->getContent()->getChildren().back();
        EXPECT_EQ(first->isHidden(), c.topHidden) << c.offset;
        if (!c.topHidden) {
            EXPECT_EQ(first->getOpacity(), c.topOpacity) << c.offset;
        }
    }
}

TEST_F(GUIScrollPanelTest, SlowReleaseSnapsToTheItemAtTheTopLine)
{
    struct Case {
        int offset;
        int snapped;
    };
    // Larger part below the line: back into view; above: it leaves at the top.
    const Case cases[] = {{10, 0}, {20, 30}, {44, 30}, {46, 60}, {30, 30}};
    for (const auto& c : cases) {
        auto panel = makePanel(6);
        panel->scrollTo(c.offset);
        release(*panel);
        EXPECT_EQ(panel->getScrollOffset(), c.snapped) << c.offset;
        gui->removeWidget(panel);
    }
}

TEST_F(GUIScrollPanelTest, WheelStepsAndAWheelWithoutStep)
{
    auto empty = makePanel(0);
    WidgetParam up{0, 1.0f};
    empty->onWidgetAction(empty->getContent().get(), 0, Evt::WidgetWheel, up);
    EXPECT_TRUE(empty->isMovingBack());
    EXPECT_EQ(empty->getTarget(), float(empty->getContent()->getBottom()));

    auto panel = makePanel(6);
    panel->scrollToStart();
    WidgetParam down{0, -1.0f};
    panel->onWidgetAction(panel->getContent().get(), 0, Evt::WidgetWheel, down);
    runUntilStill(*panel);
    EXPECT_EQ(panel->getScrollOffset(), 30);
    panel->onWidgetAction(panel->getContent().get(), 0, Evt::WidgetWheel, up);
    runUntilStill(*panel);
    EXPECT_EQ(panel->getScrollOffset(), 0);
}

} // namespace
