#include "gui/core/GuiRecorder.h"
#include "gui/buttons/GUISpriteButton.h"
#include "gui/core/Tileset.h"
#include "gui/lists/GUIArrowScroll.h"
#include "gui/lists/GUIScroll.h"
#include "gui/text/GUILabel.h"
#include "support/GuiBundleAtlas.h"
#include "support/ToolkitTestScreen.h"

#include <gtest/gtest.h>

namespace {

class GUIScrollTest : public testsupport::ToolkitTestScreen {
protected:
    void SetUp() override
    {
        ToolkitTestScreen::SetUp();
        testsupport::loadGuiBundleAtlas();
        target = guitest::Recorder::make();
        gui->addWidget(target);
    }
    std::vector<guitest::Received> actions(Evt evt) const
    {
        std::vector<guitest::Received> out;
        for (const auto& r : target->received)
            if (r.evt == evt)
                out.push_back(r);
        return out;
    }
    std::shared_ptr<guitest::Recorder> target;
};

TEST_F(GUIScrollTest, PageCountPositionAndSliderPlacement)
{
    auto bar = GUIScroll::create(true, false, 255);
    const int32_t minSlide = createNineSliceTileset(0, "static/data/gui/tilesets/scroll/VSlide", 8)->getMinHeight();
    ASSERT_LE(minSlide, 25);
    bar->setSize(bar->getWidth(), 100);
    EXPECT_GT(bar->getWidth(), 0); // the rail's minimum width

    // One page: position 0 and no slider; 0 pages store 1.
    bar->setPageCount(0);
    EXPECT_EQ(bar->getPageCount(), 1);
    bar->setScrollPosition(3, true);
    EXPECT_EQ(bar->getScrollPosition(), 0);
    EXPECT_FALSE(bar->getSlider());

    struct Case {
        int pages, position, stored, sliderHeight, sliderBottom;
    };
    const Case cases[] = {
        {4, 0, 0, 25, 75}, {4, 3, 3, 25, 0}, {4, 1, 1, 25, 50}, {5, 7, 4, 20, 0}, {5, -2, 0, 20, 80},
        // A thousand pages keep the slider at the tileset's minimum length.
        {1000, 0, 0, minSlide, 100 - minSlide},
    };
    for (const auto& c : cases) {
        bar->setPageCount(c.pages);
        bar->setScrollPosition(c.position, true);
        EXPECT_EQ(bar->getScrollPosition(), c.stored) << c.pages << "/" << c.position;
        ASSERT_TRUE(bar->getSlider());
        EXPECT_EQ(bar->getSlider()->getHeight(), c.sliderHeight) << c.pages << "/" << c.position;
        EXPECT_EQ(bar->getSlider()->getBottom(), c.sliderBottom) << c.pages << "/" << c.position;
    }
    // Unchanged position without force: nothing moves.
    bar->setPageCount(5);
    bar->setScrollPosition(4, true);
    bar->getSlider()->setPosition(0, 33, WidgetAlign::Left | WidgetAlign::Bottom);
    bar->setScrollPosition(4, false);
    EXPECT_EQ(bar->getSlider()->getBottom(), 33);
}

TEST_F(GUIScrollTest, AutoHideAfterOneSecondAndBackOnTheNextPosition)
{
    auto bar = GUIScroll::create(true, false, 255);
    bar->setVisibilityMode(GUIScroll::AutoHide);
    bar->setSize(bar->getWidth(), 80);
    gui->addWidget(bar);
    bar->setPageCount(10);
    bar->setScrollPosition(2, true);
    EXPECT_FALSE(bar->isHidden());
    frames(9, 0.1f);
    EXPECT_FALSE(bar->isHidden());
    frames(3, 0.1f);
    EXPECT_TRUE(bar->isHidden());
    bar->setScrollPosition(3, false);
    EXPECT_FALSE(bar->isHidden());
    EXPECT_EQ(bar->getHideTimer(), 0.0f);
}

TEST_F(GUIScrollTest, PagedBarSlotsClicksAndSliderDrag)
{
    auto bar = GUIScroll::create(false, true, 255);
    bar->setActionTarget(target.get(), 0);
    bar->setSize(100, bar->getHeight());
    bar->setPosition(10, 40, WidgetAlign::Left | WidgetAlign::Bottom);
    gui->addWidget(bar);
    bar->setPageCount(5);
    ASSERT_EQ(bar->getChildCount(), 6); // five slots and the slider
    EXPECT_EQ(bar->getSlider()->getWidth(), 20);

    // A click on the fourth slot: page 3.
    const float y = 40.0f + float(bar->getHeight()) / 2.0f;
    bar->getSlider()->setTouchEnabled(false);
    press(10 + 70, y);
    release(10 + 70, y);
    frames(5);
    auto changed = actions(Evt::ScrollChanged);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].param.f, 3.0f);
    EXPECT_EQ(bar->getScrollPosition(), 3);
    bar->getSlider()->setTouchEnabled(true);

    // Dragging the slider left past the rail's start keeps it on the rail;
    // the release snaps to the page under its centre and reports it.
    target->received.clear();
    const float sx = 10.0f + float(bar->getSlider()->getLeft()) + 10.0f;
    press(sx, y);
    move(sx - 30, y);
    move(sx - 90, y);
    frames(5);
    EXPECT_EQ(bar->getSlider()->getLeft(), 0);
    auto dragged = actions(Evt::ScrollDragged);
    ASSERT_FALSE(dragged.empty());
    EXPECT_EQ(dragged.back().param.f, 0.0f);
    release(sx - 90, y);
    frames(5);
    changed = actions(Evt::ScrollChanged);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].param.f, 0.0f);

    // The same page again is still reported.
    target->received.clear();
    press(10.0f + 10.0f, y);
    move(10.0f + 12.0f, y);
    move(10.0f + 4.0f, y);
    release(10.0f + 4.0f, y);
    frames(5);
    EXPECT_EQ(actions(Evt::ScrollChanged).size(), 1u);
}

TEST_F(GUIScrollTest, NoTravelAndNoWidthGiveZero)
{
    // A bar narrower than its page count: slots of width 0 click to page 0.
    auto bar = GUIScroll::create(false, true, 255);
    bar->setActionTarget(target.get(), 0);
    gui->addWidget(bar);
    bar->setSize(3, bar->getHeight());
    bar->setPageCount(5);
    WidgetParam p;
    bar->onWidgetAction(bar->getChildAt(4).get(), 0, Evt::WidgetClick, p);
    EXPECT_EQ(bar->getScrollPosition(), 0);
    // A slider without travel reports the fraction 0.
    auto v = GUIScroll::create(true, false, 255);
    v->setActionTarget(target.get(), 0);
    gui->addWidget(v);
    v->setSize(v->getWidth(), 4);
    v->setPageCount(2);
    ASSERT_TRUE(v->getSlider());
    v->onWidgetAction(v->getSlider().get(), 0, Evt::WidgetDragged, p);
    frames(5);
    auto dragged = actions(Evt::ScrollDragged);
    ASSERT_EQ(dragged.size(), 1u);
    EXPECT_EQ(dragged[0].param.f, 0.0f);
}

TEST_F(GUIScrollTest, ArrowScrollPagesAndItsLabel)
{
    auto arrows = GUIArrowScroll::create();
    arrows->setActionTarget(target.get(), 0);
    gui->addWidget(arrows);
    arrows->getScroll()->setPageCount(5);
    arrows->updatePageLabel();
    EXPECT_EQ(arrows->getPageLabel()->getText(), "Страница 1 из 5");

    struct Case {
        bool right;
        int position;
        bool reported;
    };
    const Case cases[] = {{false, 0, false}, {true, 1, true}, {true, 2, true}, {false, 1, true}};
    for (const auto& c : cases) {
        target->received.clear();
        WidgetParam p;
        arrows->onWidgetAction((c.right ? arrows->getRightButton() : arrows->getLeftButton()).get(), 0,
                               Evt::WidgetClick, p);
        frames(2);
        EXPECT_EQ(arrows->getScroll()->getScrollPosition(), c.position);
        EXPECT_EQ(actions(Evt::ScrollChanged).size(), c.reported ? 1u : 0u) << c.position;
    }
    EXPECT_EQ(arrows->getPageLabel()->getText(), "Страница 2 из 5");
}

} // namespace
