#include "gui/core/GUIFrame.h"
#include "gui/core/GuiRecorder.h"
#include "support/ToolkitTestScreen.h"

#include <gtest/gtest.h>

#include <functional>

using guitest::makeWidget;
using guitest::Recorder;

namespace guiinputtest {

class GUIInputTest : public testsupport::ToolkitTestScreen {
protected:
    // A target frame covering the screen with one button child at (20, 20),
    // 30 x 20, whose actions go to the target.
    void SetUp() override
    {
        ToolkitTestScreen::SetUp();
        target = Recorder::make(kWidth, kHeight);
        gui->addWidget(target);
        button = makeWidget(20, 20, 30, 20);
        target->addWidget(button);
        button->setActionTarget(target.get(), 1);
        frames(3);
        target->received.clear();
    }
    std::vector<Evt> deliveredAfter(int framesToRun = 3)
    {
        frames(framesToRun);
        auto codes = target->codes();
        target->received.clear();
        return codes;
    }
    std::shared_ptr<Recorder> target;
    GUIWidgetPtr button;
};

} // namespace guiinputtest

using namespace guiinputtest;

TEST_F(GUIInputTest, PointerSequencesBecomeTheirActions)
{
    using E = Evt;
    struct Case {
        const char* name;
        std::function<void(GUIInputTest&)> input;
        std::vector<Evt> expected;
    };
    const std::vector<Case> cases = {
        {"press and release inside", [](GUIInputTest& t) { t.press(30, 30); t.release(30, 30); },
         {E::WidgetPress, E::WidgetClick, E::WidgetMoveOutside}},
        {"double click", [](GUIInputTest& t) { t.press(30, 30, true); t.release(30, 30); },
         {E::WidgetDoubleClick, E::WidgetClick, E::WidgetMoveOutside}},
        {"move inside then release", [](GUIInputTest& t) { t.press(30, 30); t.move(32, 31); t.release(32, 31); },
         {E::WidgetPress, E::WidgetMoveInside, E::WidgetClick, E::WidgetMoveOutside}},
        {"move outside loses the press",
         [](GUIInputTest& t) { t.press(30, 30); t.move(80, 80); t.move(30, 30); t.release(30, 30); },
         {E::WidgetPress, E::WidgetMoveOutside}},
        {"same point twice queues one move",
         [](GUIInputTest& t) { t.press(30, 30); t.move(31, 30); t.move(31, 30); t.release(31, 30); },
         {E::WidgetPress, E::WidgetMoveInside, E::WidgetClick, E::WidgetMoveOutside}},
        {"press outside", [](GUIInputTest& t) { t.press(90, 90); t.release(30, 30); }, {}},
        {"second touch turns moves into pinches",
         [](GUIInputTest& t) { t.press(30, 30); t.moveTwo(30, 30, 33, 34); t.release(30, 30); },
         {E::WidgetPress, E::WidgetPinch, E::WidgetMoveOutside}},
    };
    for (const auto& c : cases) {
        c.input(*this);
        EXPECT_EQ(deliveredAfter(), c.expected) << c.name;
    }
}

TEST_F(GUIInputTest, PointerParameterCarriesTheGlPoint)
{
    press(30, 25);
    frames(3);
    ASSERT_FALSE(target->received.empty());
    EXPECT_EQ(target->received[0].param.i, (25 << 16) | 30);
    EXPECT_EQ(target->received[0].sender, button.get());
    release(30, 25);
}

TEST_F(GUIInputTest, DragStartsBeyondFivePixelsAndADraggedPressDoesNotClick)
{
    button->setDraggableX(true);
    press(30, 30);
    move(35, 30); // exactly 5: no drag
    EXPECT_EQ(button->getX(), 20);
    move(36, 30); // 6 from the start
    EXPECT_EQ(button->getX(), 26);
    move(37, 30); // every later step drags
    EXPECT_EQ(button->getX(), 27);
    release(37, 30);
    const auto codes = deliveredAfter();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), Evt::WidgetDragged), 2);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), Evt::WidgetClick), 0);
    EXPECT_EQ(codes.back(), Evt::WidgetMoveOutside);
}

TEST_F(GUIInputTest, HoldFiresOnceAfterHalfASecondAndTheReleaseDoesNotClick)
{
    button->setFlag(WidgetFlag::HoldEnabled, true);
    press(30, 30);
    frames(2, 0.2f);
    EXPECT_EQ(deliveredAfter(0).size(), 1u); // the press only
    frames(2, 0.2f);
    release(30, 30);
    const auto codes = deliveredAfter();
    EXPECT_EQ(codes, (std::vector<Evt>{Evt::WidgetHold, Evt::WidgetMoveOutside}));

    button->setFlag(WidgetFlag::HoldEnabled, false);
    press(30, 30);
    frames(4, 0.2f);
    release(30, 30);
    EXPECT_EQ(deliveredAfter(), (std::vector<Evt>{Evt::WidgetPress, Evt::WidgetClick, Evt::WidgetMoveOutside}));
}

TEST_F(GUIInputTest, ADraggableContainerTakesTheTouchOverFromItsChild)
{
    target->setDraggable(true);
    target->setActionTarget(gui.get(), 0);
    press(30, 30);
    EXPECT_EQ(target->getCapturedChild(), button);
    move(40, 30);
    EXPECT_EQ(target->getCapturedChild(), nullptr);
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(target->getX(), 10);
    release(40, 30);
    const auto codes = deliveredAfter();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), Evt::WidgetClick), 0);
}

TEST_F(GUIInputTest, ASeparateLayerTakesTouchesOutsideItsChildrenAndHidesWhatIsUnder)
{
    auto layer = GUIFrame::createWithSize(kWidth, kHeight);
    layer->setSeparateLayer(true);
    layer->setActionTarget(gui.get(), 0);
    auto inner = makeWidget(100, 70, 10, 10);
    layer->addWidget(inner);
    gui->addWidget(layer, -1, 10.0f);
    press(30, 30);
    release(30, 30);
    EXPECT_TRUE(deliveredAfter().empty());
    EXPECT_TRUE(layer->onMouseWheel(cocos2d::CCTouch::create(cocos2d::CCPoint(30, 30), 1.0f)));
}

TEST_F(GUIInputTest, ClippedFramesRefuseTouchesOutsideTheirRectangle)
{
    auto viewport = GUIFrame::createWithSize(40, 40);
    viewport->setPosition(60, 10, 0x24);
    viewport->setClipping(false, true);
    gui->addWidget(viewport, -1, 5.0f);
    // A child reaching below the viewport's bottom edge.
    auto child = makeWidget(0, -30, 20, 50);
    viewport->addWidget(child);
    child->setActionTarget(target.get(), 2);
    frames(2);
    target->received.clear();
    press(65, 5); // inside the child, outside the clip
    release(65, 5);
    EXPECT_TRUE(deliveredAfter().empty());
    press(65, 15);
    release(65, 15);
    EXPECT_EQ(deliveredAfter().size(), 3u);
}

TEST_F(GUIInputTest, HoverGoesToTheTopmostWidgetAndTheWheelOnlyToAHoveredEnabledOne)
{
    auto over = makeWidget(25, 25, 30, 20);
    target->addWidget(over, -1, 5.0f);
    over->setActionTarget(target.get(), 2);
    over->setWheelEnabled(true);
    frames(2);
    target->received.clear();
    hover(30, 30);
    EXPECT_TRUE(over->isHovered());
    EXPECT_FALSE(button->isHovered());
    wheel(30, 30, 2.0f);
    frames(3);
    bool wheeled = false;
    for (auto& r : target->received)
        if (r.evt == Evt::WidgetWheel) {
            wheeled = true;
            EXPECT_EQ(r.sender, over.get());
            EXPECT_EQ(r.param.f, 2.0f);
        }
    EXPECT_TRUE(wheeled);
    target->received.clear();
    hover(22, 22); // only the button
    EXPECT_FALSE(over->isHovered());
    EXPECT_TRUE(button->isHovered());
    wheel(22, 22, 1.0f); // the button is not wheel enabled
    frames(3);
    for (auto& r : target->received)
        EXPECT_NE(r.evt, Evt::WidgetWheel);
}

// A closed frame is still drawn while its close animation runs, but takes no
// hover: no hover or mouse-move action reaches its target.
TEST_F(GUIInputTest, AClosingFrameTakesNoHover)
{
    auto closing = GUIFrame::createWithSize(40, 30);
    closing->setPosition(60, 40, 0x24);
    closing->addWidget(makeWidget(0, 0, 10, 10));
    closing->setActionTarget(target.get(), 3);
    target->addWidget(closing, -1, 6.0f);
    closing->setAnimateOpenClose(true);
    frames(2);
    hover(70, 50);
    ASSERT_TRUE(closing->isHovered());
    closing->close();
    ASSERT_TRUE(closing->isVisible());
    frames(2);
    target->received.clear();
    for (int i = 0; i < 3; ++i) {
        hover(72 + i, 52);
        frame();
    }
    EXPECT_FALSE(closing->isHovered());
    for (auto& r : target->received)
        EXPECT_FALSE(r.sender == closing.get() && (r.evt == Evt::WidgetMouseMove || r.evt == Evt::WidgetHover))
            << int(r.evt);
}

TEST_F(GUIInputTest, DragInsideParentMovesOnlyContentLargerThanItsViewportAndLeavesNoGap)
{
    auto viewport = GUIFrame::createWithSize(40, 40);
    viewport->setPosition(60, 10, 0x24);
    gui->addWidget(viewport, -1, 5.0f);
    auto small = GUIFrame::createWithSize(30, 30);
    small->setActionTarget(target.get(), 3);
    small->setDragInsideParent(true);
    viewport->addWidget(small);
    press(70, 20);
    move(70, 35);
    EXPECT_EQ(small->getY(), 0);
    release(70, 35);

    viewport->removeWidget(small);
    auto tall = GUIFrame::createWithSize(40, 100);
    tall->setActionTarget(target.get(), 3);
    tall->setDragInsideParent(true);
    viewport->addWidget(tall);
    tall->setPosition(0, -60, 0x24); // top edge at the viewport's top
    press(70, 20);
    move(70, 35);
    EXPECT_EQ(tall->getBottom(), -45);
    move(70, 200); // far up: clamped so the bottom meets the viewport's bottom
    EXPECT_EQ(tall->getBottom(), 0);
    move(70, -300); // far down: the top meets the viewport's top
    EXPECT_EQ(tall->getBottom() + tall->getHeight(), 40);
    release(70, -300);
}
