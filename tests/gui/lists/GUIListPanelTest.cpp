#include "gui/core/GuiRecorder.h"
#include "gui/core/Tileset.h"
#include "gui/lists/GUIListPanel.h"
#include "gui/lists/GUIScroll.h"
#include "gui/widgets/GUISprite.h"
#include "support/GuiBundleAtlas.h"
#include "support/ToolkitTestScreen.h"

#include <gtest/gtest.h>

namespace {

// An item that counts how often it is drawn.
class CountedItem : public GUIWidget {
public:
    static std::shared_ptr<CountedItem> make(int w, int h, int* counter)
    {
        auto item = std::make_shared<CountedItem>();
        item->setSize(w, h);
        item->counter = counter;
        return item;
    }
    void visit() override
    {
        if (isVisible() && !isHidden() && counter)
            ++*counter;
        GUIWidget::visit();
    }
    int* counter = nullptr;
};

class GUIListPanelTest : public testsupport::ToolkitTestScreen {
protected:
    void SetUp() override
    {
        ToolkitTestScreen::SetUp();
        testsupport::loadGuiBundleAtlas();
        target = guitest::Recorder::make();
        gui->addWidget(target);
    }
    // A list of `count` items of w x h at (10, 20), 100 x 60.
    GUIListPanelPtr makeList(bool horizontal, int count, int w, int h)
    {
        auto list = GUIListPanel::create(horizontal);
        list->setSize(100, 60);
        list->setPosition(10, 20, WidgetAlign::Left | WidgetAlign::Bottom);
        list->setActionTarget(target.get(), 0);
        gui->addWidget(list);
        for (int i = 0; i < count; ++i)
            list->addItem(CountedItem::make(w, h, &draws));
        list->updateScrollBar();
        return list;
    }
    float lastScrollState()
    {
        frames(3);
        float state = -1.0f;
        for (const auto& r : target->received)
            if (r.evt == Evt::ListScrollState)
                state = r.param.f;
        return state;
    }
    void offsetTo(GUIListPanel& list, int offset)
    {
        list.moveContentForward(offset - list.getScrollOffset());
        list.updateScrollBar();
    }
    std::shared_ptr<guitest::Recorder> target;
    int draws = 0;
};

TEST_F(GUIListPanelTest, ScrollStatesBarAndShadows)
{
    struct Case {
        int items;
        int offset;
        float state;
        bool barShown, startShadow, endShadow;
    };
    // Ten items of 20 in 60: overflow 140, offsets 0..140.
    const Case cases[] = {
        {2, 0, 0.0f, false, false, false},
        {10, 0, float(GUIListPanel::CanScrollForward), true, false, true},
        {10, 50, float(GUIListPanel::CanScrollBack | GUIListPanel::CanScrollForward), true, true, true},
        {10, 139, float(GUIListPanel::CanScrollBack), true, true, false},
        {10, 500, float(GUIListPanel::CanScrollBack), true, true, false},
    };
    for (const auto& c : cases) {
        auto list = makeList(false, c.items, 80, 20);
        offsetTo(*list, c.offset);
        EXPECT_EQ(lastScrollState(), c.state) << c.items << "@" << c.offset;
        EXPECT_EQ(list->getScrollBar()->isVisible(), c.barShown) << c.items << "@" << c.offset;
        EXPECT_EQ(list->getStartIndicator()->isVisible(), c.startShadow) << c.items << "@" << c.offset;
        EXPECT_EQ(list->getEndIndicator()->isVisible(), c.endShadow) << c.items << "@" << c.offset;
        EXPECT_LE(list->getScrollOffset(), 140);
        gui->removeWidget(list);
        target->received.clear();
    }
    // Idle indicators show while their edge has nothing more.
    auto list = makeList(false, 2, 80, 20);
    auto idleStart = GUISprite::create("static/data/gui/listpanel/shadow_top.png");
    auto idleEnd = GUISprite::create("static/data/gui/listpanel/shadow_bottom.png");
    list->setStartIndicators(GUISprite::create("static/data/gui/listpanel/shadow_top.png"), idleStart);
    list->setEndIndicators(GUISprite::create("static/data/gui/listpanel/shadow_bottom.png"), idleEnd);
    list->updateScrollBar();
    EXPECT_TRUE(idleStart->isVisible());
    EXPECT_TRUE(idleEnd->isVisible());
    EXPECT_FALSE(list->getStartIndicator()->isVisible());
}

TEST_F(GUIListPanelTest, DragThenGlideSlowsDownAndStops)
{
    auto list = makeList(false, 30, 80, 20);
    press(60, 30);
    frame();
    for (int y = 36; y <= 76; y += 8) {
        move(60, float(y));
        frame();
    }
    EXPECT_EQ(list->getScrollState(), GUIListPanel::Dragging);
    const int dragged = list->getScrollOffset();
    EXPECT_GT(dragged, 30);
    release(60, 76);
    frames(3);
    EXPECT_EQ(list->getScrollState(), GUIListPanel::Gliding);
    EXPECT_GT(list->getVelocity(), 0.0f);
    EXPECT_LE(list->getVelocity(), list->getMaximumVelocity());
    // 400 px/s lost per second: idle within a second.
    int glideFrames = 0;
    while (list->getScrollState() == GUIListPanel::Gliding && glideFrames < 200) {
        frame();
        ++glideFrames;
    }
    EXPECT_LE(glideFrames, 62);
    EXPECT_GT(list->getScrollOffset(), dragged);

    // A release without samples glides at 0 and stops at the next frame.
    WidgetParam p;
    list->onWidgetAction(list->getContent().get(), 0, Evt::WidgetMoveOutside, p);
    EXPECT_EQ(list->getScrollState(), GUIListPanel::Gliding);
    EXPECT_EQ(list->getVelocity(), 0.0f);
    frame();
    EXPECT_EQ(list->getScrollState(), GUIListPanel::Idle);
}

TEST_F(GUIListPanelTest, WheelOnlyOnKineticVerticalLists)
{
    struct Case {
        bool horizontal;
        int snapMode;
        float wheel;
        int state;
        float velocity;
    };
    const Case cases[] = {
        {false, 0, 1.0f, GUIListPanel::Gliding, -400.0f},
        {false, 0, -0.5f, GUIListPanel::Gliding, 200.0f},
        {false, 0, 0.0f, GUIListPanel::Idle, 0.0f},
        {true, 0, 1.0f, GUIListPanel::Idle, 0.0f},
        {false, 1, 1.0f, GUIListPanel::Idle, 0.0f},
    };
    for (const auto& c : cases) {
        auto list = makeList(c.horizontal, 30, c.horizontal ? 20 : 80, c.horizontal ? 40 : 20);
        list->snapMode = c.snapMode;
        WidgetParam p{0, c.wheel};
        list->onWidgetAction(list->getContent().get(), 0, Evt::WidgetWheel, p);
        EXPECT_EQ(list->getScrollState(), c.state) << c.horizontal << c.snapMode << c.wheel;
        EXPECT_EQ(list->getVelocity(), c.velocity) << c.horizontal << c.snapMode << c.wheel;
        gui->removeWidget(list);
    }
    // Through the frame loop: a wheel step down scrolls forward.
    auto list = makeList(false, 30, 80, 20);
    hover(50, 40);
    frame();
    wheel(50, 40, -1.0f);
    frames(10);
    EXPECT_GT(list->getScrollOffset(), 0);
}

TEST_F(GUIListPanelTest, StickToTheEndWhileItemsArrive)
{
    auto list = makeList(false, 10, 80, 20);
    list->stickMode = GUIListPanel::StickEnd;
    list->scrollToStick(true);
    WidgetParam p;
    list->onWidgetAction(list->getContent().get(), 0, Evt::WidgetDragged, p);
    EXPECT_TRUE(list->isStuck());
    list->addItem(CountedItem::make(80, 20, &draws));
    frames(4);
    EXPECT_EQ(list->getScrollOffset(), list->getOverflow());
    EXPECT_EQ(list->getOverflow(), 160);

    // Scrolled back: the offset stays where it is.
    offsetTo(*list, 30);
    list->onWidgetAction(list->getContent().get(), 0, Evt::WidgetDragged, p);
    EXPECT_FALSE(list->isStuck());
    list->addItem(CountedItem::make(80, 20, &draws));
    frames(4);
    EXPECT_EQ(list->getScrollOffset(), 30);
    bool resized = false;
    for (const auto& r : target->received)
        resized = resized || r.evt == Evt::ListContentResized;
    EXPECT_TRUE(resized);
}

TEST_F(GUIListPanelTest, SnapToStepsOnHorizontalLists)
{
    struct Case {
        int step, offset, snapped;
    };
    // Ten items of 40 in 100: overflow 300.
    const Case cases[] = {{60, 95, 120}, {60, 90, 60}, {60, 91, 120}, {60, 0, 0}, {60, 299, 300}, {0, 95, 95}};
    for (const auto& c : cases) {
        auto list = makeList(true, 10, 40, 20);
        list->snapMode = 1;
        list->snapStep = c.step;
        offsetTo(*list, c.offset);
        ASSERT_EQ(list->getScrollOffset(), c.offset);
        WidgetParam p;
        list->onWidgetAction(list->getContent().get(), 0, Evt::WidgetMoveOutside, p);
        EXPECT_EQ(list->getScrollOffset(), c.snapped) << c.step << "@" << c.offset;
        EXPECT_EQ(list->getScrollState(), GUIListPanel::Idle);
        gui->removeWidget(list);
    }
}

TEST_F(GUIListPanelTest, WidensForWideItemsAndScrollsToItems)
{
    auto list = makeList(false, 10, 80, 20);
    auto wide = CountedItem::make(150, 20, &draws);
    list->addItem(wide);
    EXPECT_EQ(list->getWidth(), 150);
    list->removeItem(wide, true);
    EXPECT_EQ(list->getWidth(), 150);

    struct Case {
        int index, offset;
    };
    // Items top to bottom; the item's top goes to the list's top, at most to the end.
    const Case cases[] = {{0, 0}, {3, 60}, {9, 140}, {5, 100}};
    for (const auto& c : cases) {
        auto item = list->getContent()->getChildAt(list->getContent()->getChildCount() - 1 - c.index);
        list->scrollToItem(item);
        EXPECT_EQ(list->getScrollOffset(), c.offset) << c.index;
    }
}

TEST_F(GUIListPanelTest, ThousandRowsDrawOnlyTheVisibleOnesWhileDraggedAndFlung)
{
    auto list = makeList(false, 1000, 80, 20);
    draw();
    EXPECT_LE(draws, 4);
    EXPECT_GE(draws, 3);
    int maxDraws = 0;
    float firstState = lastScrollState();
    EXPECT_EQ(firstState, float(GUIListPanel::CanScrollForward));
    press(60, 25);
    frame();
    for (int i = 0; i < 6; ++i) {
        move(60, float(30 + i * 10));
        frame();
        draws = 0;
        draw();
        maxDraws = std::max(maxDraws, draws);
    }
    release(60, 80);
    for (int i = 0; i < 70; ++i) {
        frame();
        draws = 0;
        draw();
        maxDraws = std::max(maxDraws, draws);
    }
    // Three rows fill the viewport; at most two more cut by or touching its edges.
    EXPECT_LE(maxDraws, 5);
    EXPECT_GT(list->getScrollOffset(), 100);
    EXPECT_EQ(list->getScrollState(), GUIListPanel::Idle);
    EXPECT_TRUE(list->getScrollBar()->isHidden() || list->getScrollBar()->getScrollPosition() > 100);
    // At the far end the state says only "can scroll back".
    offsetTo(*list, 1000 * 20);
    EXPECT_EQ(lastScrollState(), float(GUIListPanel::CanScrollBack));
}

TEST_F(GUIListPanelTest, ShadowDrawnAtTheTopOnlyWhileScrolledAsPixels)
{
    auto list = makeList(false, 10, 80, 20);
    for (const auto& item : list->getContent()->getChildren())
        item->attachNode(createNineSliceTileset(0, "static/data/gui/tilesets/scroll/VRail", 8));
    // The top shadow covers the list's top rows of pixels.
    const int px = 50, py = 20 + 60 - 2;
    draw();
    const auto atStart = readPixel(px, py);
    offsetTo(*list, 50);
    draw();
    const auto scrolled = readPixel(px, py);
    EXPECT_FALSE(atStart == scrolled);
}

} // namespace
