#include "core/EventDispatcher.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "engine/CCPoint.h"
#include "gui/core/GUIFrame.h"
#include "support/ToolkitTestScreen.h"
#include "gui/core/GuiRecorder.h"

#include <gtest/gtest.h>

using guitest::makeWidget;
using guitest::Recorder;

namespace guiwidgettest {

class GUIWidgetTest : public testsupport::ToolkitTestScreen {
protected:
    void tick()
    {
        ++clock;
        frame();
    }
    int clock = 0;
};

struct EventCatcher : EventListener {
    explicit EventCatcher(Evt code) : code(code) { Model::instance()->addListener(code, this); }
    void onEvent(Evt c, EventDispatcher*, const EventParams& p) override
    {
        if (c == code)
            seen.push_back(p);
    }
    Evt code;
    std::vector<EventParams> seen;
};

} // namespace guiwidgettest

using namespace guiwidgettest;

TEST(WidgetParamTest, PointerIsPackedInUnsignedBits)
{
    struct Case {
        float x, y;
        int32_t i;
    };
    const Case cases[] = {
        {3.9f, 2.2f, (2 << 16) | 3},
        {-1.0f, 1.0f, int32_t((1u << 16) | 0xFFFFu)},
        {5.0f, -2.0f, int32_t((uint32_t(-2) << 16) | 5u)},
        {70000.0f, 0.0f, int32_t(70000u & 0xFFFFu)},
    };
    for (const auto& c : cases) {
        const WidgetParam p = pointerParam(cocos2d::CCPoint(c.x, c.y), 0.5f);
        EXPECT_EQ(p.i, c.i) << c.x << "," << c.y;
        EXPECT_EQ(p.f, 0.5f);
    }
}

TEST_F(GUIWidgetTest, CreatedWidgetIsOpenTouchableAndTransparentUntilItHasATarget)
{
    auto w = GUIWidget::create();
    EXPECT_EQ(w->getFlags(), 0x602u);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->getAlign(), 0x24);
    auto target = Recorder::make();
    w->setActionTarget(target.get(), 5);
    EXPECT_FALSE(w->isTouchTransparent());
    EXPECT_EQ(w->getActionId(), 5);
    w->setActionTarget(nullptr, 0);
    EXPECT_TRUE(w->isTouchTransparent());
}

TEST_F(GUIWidgetTest, PlacedCornerFollowsTheAlignmentBits)
{
    struct Case {
        int32_t align, left, bottom;
    };
    // A 20 x 10 widget at (100, 50).
    const Case cases[] = {
        {0x24, 100, 50}, {0x1 | 0x10, 90, 41}, {0x8 | 0x20, 81, 50},
        {0x1 | 0x8, 90, 50},  // centre wins over right
        {0x2 | 0x10, 100, 45}, // centre wins over top
        {0x0, 100, 50},
    };
    for (const auto& c : cases) {
        auto w = makeWidget(0, 0, 20, 10);
        w->setPosition(100, 50, c.align);
        EXPECT_EQ(w->getLeft(), c.left) << c.align;
        EXPECT_EQ(w->getBottom(), c.bottom) << c.align;
        EXPECT_EQ(w->getPosition(), cocos2d::CCPoint(float(c.left), float(c.bottom)));
    }
}

TEST_F(GUIWidgetTest, SizeBelowOneIsZeroAndAnUnchangedSizeQueuesNothing)
{
    auto w = GUIWidget::create();
    w->setSize(-5, 10);
    EXPECT_EQ(w->getWidth(), 0);
    EXPECT_EQ(w->getHeight(), 10);
    EXPECT_EQ(w->deferredActionCount(), 1u); // WidgetResized
    w->setSize(-5, 10);
    EXPECT_EQ(w->deferredActionCount(), 1u);
}

TEST_F(GUIWidgetTest, ActionsReachTheSourceThisFrameAndAParentTargetTheNext)
{
    auto parent = Recorder::make(100, 80);
    parent->clock = &clock;
    gui->addWidget(parent);
    auto child = makeWidget(10, 10, 20, 20);
    parent->addWidget(child);
    child->setActionTarget(parent.get(), 7);
    // A later sibling as target receives in the same walk.
    auto later = Recorder::make(5, 5);
    later->clock = &clock;
    auto early = makeWidget(0, 0, 5, 5);
    gui->addWidget(early, 10);
    gui->addWidget(later, 1);
    early->setActionTarget(later.get(), 3);
    frames(2); // the resizes of the set-up
    later->received.clear();
    parent->received.clear();
    clock = 0;

    child->dispatchAction(Evt::WidgetClick, WidgetParam{42, 1.0f});
    early->dispatchAction(Evt::WidgetClick, WidgetParam{1, 0.0f});
    tick();
    ASSERT_EQ(later->received.size(), 1u);
    EXPECT_EQ(later->received[0].frame, 1);
    EXPECT_EQ(later->received[0].id, 3);
    EXPECT_TRUE(parent->received.empty());
    tick();
    ASSERT_EQ(parent->received.size(), 1u);
    EXPECT_EQ(parent->received[0].frame, 2);
    EXPECT_EQ(parent->received[0].sender, child.get());
    EXPECT_EQ(parent->received[0].id, 7);
    EXPECT_EQ(parent->received[0].evt, Evt::WidgetClick);
    EXPECT_EQ(parent->received[0].param.i, 42);
}

TEST_F(GUIWidgetTest, DeadSendersAndDeadTargetsDeliverNothing)
{
    auto target = Recorder::make();
    gui->addWidget(target);
    {
        auto source = GUIWidget::create();
        source->setActionTarget(target.get(), 1);
        source->dispatchAction(Evt::WidgetClick, WidgetParam{});
        source->clientUpdate(0.0f); // forwarded to the target
        // Queued but not yet run: dies with the widget.
        source->dispatchAction(Evt::WidgetPress, WidgetParam{});
    }
    frame();
    EXPECT_TRUE(target->received.empty());

    auto source = GUIWidget::create();
    {
        auto shortLived = Recorder::make();
        source->setActionTarget(shortLived.get(), 1);
        source->dispatchAction(Evt::WidgetClick, WidgetParam{});
    }
    source->clientUpdate(0.0f); // the target is gone: no call, no crash
    EXPECT_EQ(source->getActionTarget(), nullptr);
}

TEST_F(GUIWidgetTest, AnActionQueuedDuringTheWalkRunsInTheSameUpdate)
{
    auto w = GUIWidget::create();
    int ran = 0;
    w->addDeferredAction(0.0f, [&] {
        ++ran;
        w->addDeferredAction(0.0f, [&] { ++ran; });
    });
    w->addDeferredAction(0.5f, [&] { ran += 10; });
    w->clientUpdate(0.1f);
    EXPECT_EQ(ran, 2);
    w->clientUpdate(0.4f);
    EXPECT_EQ(ran, 12);
}

TEST_F(GUIWidgetTest, EffectOfAnActionIsAnnouncedAtTheWidgetCentreAndHoldMarksTheWidget)
{
    EventCatcher effects(Evt::PlayEffect);
    auto w = makeWidget(10, 20, 30, 11);
    gui->addWidget(w);
    w->effectByEvt()[Evt::WidgetPress] = "tap_uni";
    w->dispatchAction(Evt::WidgetPress, WidgetParam{});
    w->dispatchAction(Evt::WidgetHold, WidgetParam{});
    frame();
    ASSERT_EQ(effects.seen.size(), 1u);
    const auto& p = effects.seen[0];
    EXPECT_EQ(getAnyValue<std::string>(p, "name", ""), "tap_uni");
    EXPECT_EQ(getAnyValue<std::string>(p, "state", ""), "play");
    EXPECT_EQ(getAnyValue<int32_t>(p, "x", -1), 25);
    EXPECT_EQ(getAnyValue<int32_t>(p, "y", -1), 25);
    EXPECT_EQ(getAnyValue<float>(p, "scale", 0.0f), 1.0f); // 2 x guiScale 0.5
    EXPECT_FALSE(getAnyValue<bool>(p, "loop", true));
    EXPECT_TRUE(w->hasFlag(WidgetFlag::HoldFired));
    Model::instance()->removeListener(Evt::PlayEffect, &effects);
}

TEST_F(GUIWidgetTest, OpeningAGroupMemberClosesItsOpenGroupSiblingsOneUpdateLater)
{
    auto a = Recorder::make(10, 10);
    auto b = Recorder::make(10, 10);
    auto c = Recorder::make(10, 10);
    for (auto& w : {a, b, c})
        gui->addWidget(w);
    a->setFlag(WidgetFlag::GroupMember, true);
    b->setFlag(WidgetFlag::GroupMember, true);
    a->close();
    a->open();
    EXPECT_TRUE(b->isOpen());
    frame();
    EXPECT_TRUE(a->isOpen());
    EXPECT_FALSE(b->isOpen());
    EXPECT_FALSE(b->isVisible());
    EXPECT_TRUE(c->isOpen()); // not a group member
}

TEST_F(GUIWidgetTest, OpeningASeparateLayerRaisesItAndAnnouncesTheRaise)
{
    auto target = Recorder::make();
    gui->addWidget(target);
    auto a = Recorder::make(10, 10);
    auto b = Recorder::make(10, 10);
    gui->addWidget(a, -1, 5.0f);
    gui->addWidget(b, -1, 1.0f);
    b->setSeparateLayer(true);
    b->setActionTarget(target.get(), 9);
    b->close();
    frames(2);
    target->received.clear();
    b->open();
    frames(2);
    EXPECT_GT(b->getZOrder(), a->getZOrder());
    const auto codes = target->codes();
    EXPECT_NE(std::find(codes.begin(), codes.end(), Evt::WidgetToFront), codes.end());
}

TEST_F(GUIWidgetTest, SelectionNeedsTouchAndHiddenWidgetsLoseTheirPress)
{
    auto w = makeWidget(0, 0, 10, 10);
    w->setTouchEnabled(false);
    w->setSelected(true);
    EXPECT_FALSE(w->isSelected());
    EXPECT_EQ(w->deferredActionCount(), 1u); // only the resize of makeWidget
    w->setTouchEnabled(true);
    w->setPressed(true);
    w->setHidden(true);
    EXPECT_FALSE(w->isPressed());
    EXPECT_TRUE(w->isHidden());
}
