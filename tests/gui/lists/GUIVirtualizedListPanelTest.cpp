#include "gui/core/GuiRecorder.h"
#include "gui/lists/GUIScroll.h"
#include "gui/lists/GUIVirtualizedListPanel.h"
#include "gui/widgets/GUISprite.h"
#include "support/GuiBundleAtlas.h"
#include "support/ToolkitTestScreen.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace {

using Change = CollectionChangesListener<int>::ChangeType;

// Rows of 80 x 30 made on demand; counts what it hands out and selects.
class RowsProvider : public ItemsProvider {
public:
    explicit RowsProvider(int count) : count(count) {}
    int size() override { return count; }
    std::shared_ptr<GUIWidget> get(const int& index) override
    {
        ++fetched;
        if (index < 0 || index >= count)
            return nullptr;
        auto w = GUIWidget::create();
        w->setSize(80, 30);
        return w;
    }
    void selectRow(const std::shared_ptr<GUIWidget>& row) override { selected.push_back(row->getTag()); }
    void deselectRow(const std::shared_ptr<GUIWidget>&) override { ++deselected; }
    void send(Change type, const std::vector<int>& indices) { notify(type, indices); }
    int count;
    int fetched = 0;
    std::vector<int> selected;
    int deselected = 0;
};

class GUIVirtualizedListPanelTest : public testsupport::ToolkitTestScreen {
protected:
    void SetUp() override
    {
        ToolkitTestScreen::SetUp();
        testsupport::loadGuiBundleAtlas();
        target = guitest::Recorder::make();
        gui->addWidget(target);
    }
    GUIVirtualizedListPanelPtr makePanel(int rows, int pageSize = 10, int maxPages = 3)
    {
        provider = std::make_shared<RowsProvider>(rows);
        auto panel = GUIVirtualizedListPanel::create(provider, 30, pageSize, maxPages);
        panel->setActionTarget(target.get(), 0);
        panel->setPosition(10, 20, WidgetAlign::Left | WidgetAlign::Bottom);
        gui->addWidget(panel);
        panel->setSize(100, 60);
        frames(2);
        draw();
        frames(2);
        return panel;
    }
    // Tags of the row widgets, bottom row first.
    static std::vector<int> tags(const GUIVirtualizedListPanel& panel)
    {
        std::vector<int> out;
        for (const auto& row : panel.getContentFrame()->getChildren())
            out.push_back(row->getTag());
        return out;
    }
    // Rows are consecutive, highest index at the bottom.
    static bool consecutive(const std::vector<int>& t)
    {
        for (size_t i = 1; i < t.size(); ++i)
            if (t[i] != t[i - 1] - 1)
                return false;
        return true;
    }
    float lastState()
    {
        float state = -1.0f;
        for (const auto& r : target->received)
            if (r.evt == Evt::ListScrollState)
                state = r.param.f;
        return state;
    }
    static WidgetParam at(float y) { return pointerParam(cocos2d::CCPoint(50.0f, y), 0.0f); }
    std::shared_ptr<guitest::Recorder> target;
    std::shared_ptr<RowsProvider> provider;
};

TEST_F(GUIVirtualizedListPanelTest, ItemSizeBelowOneIsRefused)
{
    auto p = std::make_shared<RowsProvider>(3);
    try {
        GUIVirtualizedListPanel::create(p, 0, 10, 3);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Item size must be greater then zero");
    }
    EXPECT_EQ(p->getListener(), nullptr);
}

TEST_F(GUIVirtualizedListPanelTest, MinimumRowsStatesAndEmptyList)
{
    struct Case {
        int rows;
        float state;
        bool barShown;
    };
    const Case cases[] = {
        {0, 0.0f, false},
        {2, 0.0f, false},
        {50, float(GUIVirtualizedListPanel::RowsFollowBelow), true},
    };
    for (const auto& c : cases) {
        target->received.clear();
        auto panel = makePanel(c.rows);
        frames(3);
        const auto t = tags(*panel);
        EXPECT_TRUE(consecutive(t)) << c.rows;
        if (c.rows == 0) {
            EXPECT_TRUE(t.empty());
        } else {
            EXPECT_EQ(panel->getMinRows(), 60 / 30 + 2);
            ASSERT_FALSE(t.empty());
            EXPECT_EQ(t.back(), 0);
            EXPECT_GE(int(t.size()), std::min(c.rows, 3));
            EXPECT_LE(int(t.size()), panel->getMinRows() + 1);
        }
        EXPECT_EQ(lastState(), c.state) << c.rows;
        EXPECT_EQ(panel->getScrollBar()->isVisible(), c.barShown) << c.rows;
        gui->removeWidget(panel);
    }
}

TEST_F(GUIVirtualizedListPanelTest, MoveThresholdAfterTheFirstMove)
{
    auto panel = makePanel(50);
    auto content = panel->getContentFrame().get();
    WidgetParam p = at(30);
    panel->onWidgetAction(content, 0, Evt::WidgetPress, p);
    p = at(32);
    panel->onWidgetAction(content, 0, Evt::WidgetMoveInside, p); // the first move scrolls at once
    EXPECT_EQ(panel->getScrollOffset(), 2);
    EXPECT_EQ(panel->getScrollState(), GUIVirtualizedListPanel::Tracking);
    struct Step {
        float y;
        int offset;
    };
    // Up to 5 units from where the first move left it: nothing; beyond: all at once.
    const Step steps[] = {{35, 2}, {37, 2}, {28, 2}, {38, 8}, {40, 10}};
    for (const auto& s : steps) {
        p = at(s.y);
        panel->onWidgetAction(content, 0, Evt::WidgetMoveInside, p);
        EXPECT_EQ(panel->getScrollOffset(), s.offset) << s.y;
    }
}

TEST_F(GUIVirtualizedListPanelTest, WheelFlingDeceleratesAndStopsAtTheFirstRow)
{
    auto panel = makePanel(1000);
    WidgetParam p{0, -1.0f};
    panel->onWidgetAction(panel->getContentFrame().get(), 0, Evt::WidgetWheel, p);
    EXPECT_EQ(panel->getVelocity(), 400.0f);
    int n = 0;
    while (panel->getScrollState() == GUIVirtualizedListPanel::Flinging && n < 500) {
        frame(0.01f);
        ++n;
    }
    EXPECT_NEAR(n, 200, 2); // 2 s at 200 units/s²
    // 400 units less what truncating each step to whole units loses.
    EXPECT_GT(panel->getScrollOffset(), 250);
    EXPECT_LE(panel->getScrollOffset(), 400);

    // Backwards: the fling ends when the first row becomes the top one.
    p.f = 1.0f;
    panel->onWidgetAction(panel->getContentFrame().get(), 0, Evt::WidgetWheel, p);
    EXPECT_EQ(panel->getVelocity(), -400.0f);
    n = 0;
    while (panel->getScrollState() == GUIVirtualizedListPanel::Flinging && n < 500) {
        frame(0.01f);
        ++n;
    }
    EXPECT_LT(n, 200);
    EXPECT_EQ(panel->getScrollBar()->getScrollPosition(), 0);
}

TEST_F(GUIVirtualizedListPanelTest, DragThroughTheFrameLoopScrollsAndFlings)
{
    auto panel = makePanel(1000);
    press(50, 30);
    frames(2);
    for (int y = 34; y <= 74; y += 8) {
        move(50, float(y));
        frames(2);
    }
    const int dragged = panel->getScrollOffset();
    EXPECT_GT(dragged, 20);
    release(50, 74);
    frames(3);
    EXPECT_EQ(panel->getScrollState(), GUIVirtualizedListPanel::Flinging);
    EXPECT_GT(panel->getVelocity(), 0.0f);
    frames(30);
    EXPECT_GT(panel->getScrollOffset(), dragged);
    EXPECT_TRUE(consecutive(tags(*panel)));
    EXPECT_EQ(lastState(), float(GUIVirtualizedListPanel::RowsFollowBelow | GUIVirtualizedListPanel::RowsPrecedeAbove));
}

TEST_F(GUIVirtualizedListPanelTest, HundredThousandRowsKeepABoundedSetOfWidgetsEndToEnd)
{
    auto panel = makePanel(100000);
    size_t most = 0;
    int mostFetchedPages = 0;
    for (int i = 0; i < 2000; ++i) {
        const int before = provider->fetched;
        panel->setScrollOffset(panel->getScrollOffset() + 45);
        frame();
        draw();
        most = std::max(most, panel->getContentFrame()->getChildren().size());
        mostFetchedPages = std::max(mostFetchedPages, (provider->fetched - before + 9) / 10);
        ASSERT_TRUE(consecutive(tags(*panel))) << i;
    }
    EXPECT_LE(int(most), panel->getMinRows() + 4);
    EXPECT_LE(mostFetchedPages, 1);
    EXPECT_LE(panel->getCache().cachedPageCount(), 3);
    // The rows follow at most about a row per frame.
    EXPECT_GT(panel->getScrollBar()->getScrollPosition(), 1500);

    // To the far end and on to its last row.
    panel->getScrollBar()->setScrollPosition(99990, false);
    panel->reloadData();
    for (int i = 0; i < 400; ++i) {
        panel->setScrollOffset(panel->getScrollOffset() + 45);
        frame();
        draw();
        most = std::max(most, panel->getContentFrame()->getChildren().size());
    }
    EXPECT_LE(int(most), panel->getMinRows() + 4);
    const auto t = tags(*panel);
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t.front(), 99999);
    target->received.clear();
    frames(3);
    EXPECT_EQ(lastState(), float(GUIVirtualizedListPanel::RowsPrecedeAbove));
}

TEST_F(GUIVirtualizedListPanelTest, ResetUpdateAndSelectionNotifications)
{
    // Pages of one row, so updates reach the panel as sent.
    auto panel = makePanel(200, 1, 20);
    auto scrollTo = [&](int position) {
        while (panel->getScrollBar()->getScrollPosition() < position) {
            panel->setScrollOffset(panel->getScrollOffset() + 10);
            frame();
        }
    };
    scrollTo(5);
    ASSERT_EQ(panel->getScrollBar()->getScrollPosition(), 5);
    // A reset rebuilds from one row before position 5: offset 120.
    provider->send(Change::Reset, {});
    EXPECT_TRUE(panel->isReloadPending());
    frame();
    EXPECT_EQ(panel->getScrollOffset(), 120);
    EXPECT_TRUE(consecutive(tags(*panel)));

    scrollTo(8);
    const int position = panel->getScrollBar()->getScrollPosition();
    struct Case {
        int index;
        bool reload;
    };
    // Rows outside [position, position + minRows], or not cached, change nothing.
    const Case cases[] = {
        {position + panel->getMinRows() + 1, false}, {position - 1, false}, {500, false},
        {position, true},                            {position + 2, true},
    };
    for (const auto& c : cases) {
        provider->send(Change::Update, {c.index});
        EXPECT_EQ(panel->isReloadPending(), c.reload) << c.index - position;
        frame();
        EXPECT_FALSE(panel->isReloadPending());
    }

    // Rows added while scrolled: a reset shows them.
    provider->count = 400;
    provider->send(Change::Reset, {});
    frames(3);
    EXPECT_TRUE(consecutive(tags(*panel)));
    EXPECT_EQ(panel->getScrollBar()->getPageCount(), 400 - 2);

    // Rows removed: the list ends at the new last row.
    provider->count = 6;
    provider->send(Change::Reset, {});
    frames(3);
    EXPECT_TRUE(consecutive(tags(*panel)));
    ASSERT_FALSE(tags(*panel).empty());
    EXPECT_EQ(tags(*panel).front(), 5);

    // A selection reaches a row that was shown, scrolled away and is still cached.
    provider->count = 200;
    provider->send(Change::Reset, {});
    frames(3);
    const int shownBefore = tags(*panel).back();
    scrollTo(shownBefore + 10);
    ASSERT_GT(tags(*panel).back(), shownBefore + 1);
    provider->selected.clear();
    provider->send(Change::Selection, {shownBefore});
    EXPECT_EQ(provider->selected, std::vector<int>{shownBefore});
    EXPECT_GT(provider->deselected, 5);
}

TEST_F(GUIVirtualizedListPanelTest, SetSizeStopsTheFlingAndReloads)
{
    auto panel = makePanel(100);
    WidgetParam p{0, -1.0f};
    panel->onWidgetAction(panel->getContentFrame().get(), 0, Evt::WidgetWheel, p);
    frames(5);
    const int fetched = provider->fetched;
    panel->setSize(100, 60);
    EXPECT_EQ(panel->getScrollState(), GUIVirtualizedListPanel::Idle);
    EXPECT_GT(provider->fetched, fetched);
}

} // namespace
