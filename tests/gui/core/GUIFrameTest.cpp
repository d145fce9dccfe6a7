#include "core/EventListener.h"
#include "core/Model.h"
#include "gui/core/GUIFrame.h"
#include "gui/core/GuiRecorder.h"
#include "gui/core/LayoutFill.h"
#include "gui/core/Tileset.h"
#include "support/ToolkitTestScreen.h"

#include <gtest/gtest.h>

using guitest::makeWidget;

namespace guiframetest {

class GUIFrameTest : public testsupport::ToolkitTestScreen {};

std::vector<GUIWidget*> order(const GUIFrame& f)
{
    std::vector<GUIWidget*> out;
    for (auto& c : f.getChildren())
        out.push_back(c.get());
    return out;
}

} // namespace guiframetest

using namespace guiframetest;

TEST_F(GUIFrameTest, ChildrenKeepDescendingLayoutOrderAndNegativeOrdersGoFirst)
{
    auto f = GUIFrame::create();
    auto a = GUIWidget::create(), b = GUIWidget::create(), c = GUIWidget::create(), d = GUIWidget::create();
    f->addWidget(a, 5);
    f->addWidget(b, 7);
    f->addWidget(c, 5);
    EXPECT_EQ(order(*f), (std::vector<GUIWidget*>{b.get(), a.get(), c.get()}));
    f->addWidget(d, -1);
    EXPECT_EQ(order(*f), (std::vector<GUIWidget*>{d.get(), b.get(), a.get(), c.get()}));
    EXPECT_EQ(d->getLayoutOrder(), 0);
    EXPECT_EQ(f->getChildAt(-1), nullptr);
    EXPECT_EQ(f->getChildAt(4), nullptr);
    EXPECT_EQ(f->getChildAt(0), d);
    EXPECT_EQ(f->getWidgetCount(), 5);
    // A widget of another frame is refused; it would never be drawn.
    auto other = GUIFrame::create();
    other->addWidget(a, 1);
    EXPECT_EQ(other->getChildCount(), 0);
    EXPECT_EQ(a->getParentFrame(), f.get());
    f->removeWidget(a);
    EXPECT_EQ(a->getParentFrame(), nullptr);
    EXPECT_EQ(f->getChildCount(), 3);
}

TEST_F(GUIFrameTest, SelectChildDeselectsTheOthersAndRefusesDisabledOnes)
{
    auto f = GUIFrame::create();
    auto a = GUIWidget::create(), b = GUIWidget::create(), stranger = GUIWidget::create();
    f->addWidget(a, 1);
    f->addWidget(b, 1);
    EXPECT_EQ(f->selectChild(b), 1);
    EXPECT_TRUE(b->isSelected());
    EXPECT_EQ(f->getSelectedChild(), b);
    EXPECT_EQ(f->selectChild(stranger), -1);
    EXPECT_FALSE(a->isSelected());
    EXPECT_FALSE(b->isSelected());
    a->setTouchEnabled(false);
    EXPECT_EQ(f->selectChild(a), 0);
    EXPECT_FALSE(a->isSelected());
}

TEST_F(GUIFrameTest, StayOnTopChildrenStayAboveAWindowBroughtToTheFront)
{
    auto panel = GUIFrame::create(), window = GUIFrame::create(), other = GUIFrame::create();
    gui->addWidget(panel, -1, 3.0f);
    gui->addWidget(window, -1, 1.0f);
    gui->addWidget(other, -1, 2.0f);
    panel->setStayOnTop(true);
    gui->bringChildToFront(window);
    EXPECT_EQ(window->getZOrder(), 4.0f);
    EXPECT_EQ(panel->getZOrder(), 5.0f);
    const float otherZ = other->getZOrder();
    gui->bringChildToFront(panel); // already on top: nothing
    EXPECT_EQ(panel->getZOrder(), 5.0f);
    gui->bringChildToFront(other);
    EXPECT_GT(panel->getZOrder(), other->getZOrder());
    EXPECT_GT(other->getZOrder(), otherZ);
    EXPECT_EQ(gui->getTopmostChild(), panel);
}

TEST_F(GUIFrameTest, SearchesVisitDepthFirstAndHonourVisibility)
{
    auto outer = GUIFrame::create();
    auto hiddenFrame = GUIFrame::create();
    auto inner = GUIFrame::create();
    auto deep = GUIWidget::create();
    deep->setName("deep");
    deep->addGroup("g");
    auto shallow = GUIWidget::create();
    shallow->setName("shallow");
    outer->addWidget(hiddenFrame, 1);
    outer->addWidget(inner, 1);
    outer->addWidget(shallow, 1);
    inner->addWidget(deep, 1);
    auto inHidden = GUIWidget::create();
    inHidden->setName("x");
    hiddenFrame->addWidget(inHidden, 1);
    hiddenFrame->setHidden(true);

    EXPECT_EQ(outer->findWidgetByName("deep", true, false), deep);
    EXPECT_EQ(outer->findWidgetByName("deep", false, false), nullptr);
    EXPECT_EQ(outer->findWidgetByName("x", true, true), nullptr);
    EXPECT_EQ(outer->findWidgetByName("x", true, false), inHidden);
    EXPECT_EQ(outer->findWidgetByGroup("g", true, true), deep);
    EXPECT_EQ(outer->findWidgetByNameOrGroup("shallow", false, true), shallow);
    EXPECT_EQ(outer->findWidgetByName("", true, false), nullptr);
}

TEST_F(GUIFrameTest, ContentBoundsUniteTheChildrenAndOutsideTestsTouchingAsInside)
{
    auto f = GUIFrame::createWithSize(50, 40);
    f->addWidget(makeWidget(-10, 30, 20, 20), 1);
    const auto b = f->getContentBounds(false);
    EXPECT_EQ(b.origin.x, -10.0f);
    EXPECT_EQ(b.origin.y, 0.0f);
    EXPECT_EQ(b.size.width, 60.0f);
    EXPECT_EQ(b.size.height, 50.0f);

    auto w = makeWidget(10, 10, 20, 20);
    gui->addWidget(w);
    using R = cocos2d::CCRectangle;
    EXPECT_FALSE(isWidgetOutsideRect(w.get(), R(0, 0, 15, 15)));
    EXPECT_FALSE(isWidgetOutsideRect(w.get(), R(30, 30, 5, 5))); // touching the corner
    EXPECT_TRUE(isWidgetOutsideRect(w.get(), R(31, 0, 5, 50)));
    EXPECT_TRUE(isWidgetOutsideRect(w.get(), R(0, 0, 5, 5)));
}

TEST_F(GUIFrameTest, ModuleRequestsArriveAtTheNextWorldFrame)
{
    struct Catcher : EventListener {
        void onEvent(Evt c, EventDispatcher*, const EventParams& p) override
        {
            if (c == Evt::OpenModule)
                opened.push_back(p);
            if (c == Evt::CloseModule)
                closed.push_back(p);
        }
        std::vector<EventParams> opened, closed;
    } catcher;
    Model::instance()->addListener(Evt::OpenModule, &catcher);
    Model::instance()->addListener(Evt::CloseModule, &catcher);
    openModule("bag", 3);
    EventParams data;
    data["x"] = 5;
    openModuleWithData("store", data);
    closeModule("bag");
    EXPECT_TRUE(catcher.opened.empty());
    frame();
    ASSERT_EQ(catcher.opened.size(), 2u);
    EXPECT_EQ(getAnyValue<std::string>(catcher.opened[0], "module", ""), "bag");
    EXPECT_EQ(getAnyValue<int32_t>(catcher.opened[0], "id", 0), 3);
    EXPECT_EQ(getAnyValue<std::string>(catcher.opened[1], "module", ""), "store");
    EXPECT_EQ(getAnyValue<int>(catcher.opened[1], "x", 0), 5);
    ASSERT_EQ(catcher.closed.size(), 1u);
    Model::instance()->removeListener(Evt::OpenModule, &catcher);
    Model::instance()->removeListener(Evt::CloseModule, &catcher);
}

TEST_F(GUIFrameTest, CentringUsesTheMainWindow)
{
    auto w = makeWidget(0, 0, 20, 10);
    centerOnScreen(w);
    EXPECT_EQ(w->getLeft(), kWidth / 2 - 10);
    EXPECT_EQ(w->getBottom(), kHeight / 2 - 5);
    centerOnScreen(nullptr);
}

TEST_F(GUIFrameTest, ClippedFrameDrawsNothingOfAChildBelowItsBottomPadding)
{
    loadTilesetAtlas();
    auto viewport = GUIFrame::createWithSize(40, 40);
    viewport->setPosition(20, 20, 0x24);
    viewport->setPadding(0, 5, 0, 0);
    gui->addWidget(viewport);
    auto child = makeWidget(0, -20, 40, 60);
    child->attachNode(createSingleTileset("static/data/gui/tilesets/test/e4_C.png"));
    viewport->addWidget(child);
    const testsupport::Rgba magenta{255, 0, 255, 255}, black{0, 0, 0, 255};
    draw();
    EXPECT_EQ(readPixel(30, 15), magenta); // unclipped: below the frame too
    viewport->setClipping(false, true);
    draw();
    EXPECT_EQ(readPixel(30, 22), black); // below the bottom padding
    EXPECT_EQ(readPixel(30, 15), black); // below the frame
    EXPECT_EQ(readPixel(30, 30), magenta);
    EXPECT_EQ(readPixel(30, 58), magenta);
    EXPECT_EQ(readPixel(30, 62), black); // above the frame
}

// --- Layout -------------------------------------------------------------------------

namespace {

struct LayoutCase {
    const char* name;
    int32_t kind, spacing, align;
    bool autoW, autoH;
    int32_t frameW, frameH;
    std::vector<std::pair<int32_t, int32_t>> sizes;
    // Expected placed corners and frame size.
    std::vector<std::pair<int32_t, int32_t>> corners;
    int32_t w, h;
};

} // namespace

TEST_F(GUIFrameTest, LayoutsPlaceChildrenAndSizeTheFrame)
{
    const std::vector<LayoutCase> cases = {
        {"vertical auto height", 1, 4, 0x4 | 0x20, false, true, 30, 0, {{10, 10}, {12, 20}},
         {{5, 5}, {5, 19}}, 30, 44},
        {"vertical centred", 1, 0, 0x3, false, false, 40, 40, {{10, 10}, {20, 10}}, {{15, 10}, {10, 20}}, 40, 40},
        {"vertical from the top", 1, 0, 0x8 | 0x10, false, false, 40, 40, {{10, 10}}, {{25, 25}}, 40, 40},
        {"horizontal auto size", 2, 2, 0x4 | 0x20, true, true, 0, 0, {{10, 6}, {8, 4}}, {{5, 5}, {17, 5}}, 30, 16},
        {"horizontal without alignment places nothing", 2, 0, 0, true, false, 0, 20, {{10, 10}}, {{0, 0}}, 20, 20},
        {"sides", 4, 0, 0x20, false, false, 60, 20, {{10, 5}, {10, 5}, {10, 5}}, {{5, 5}, {46, 5}, {5, 5}}, 60, 20},
        {"flow of three and one", 3, 0, 0x4, false, true, 100, 0, {{30, 10}, {30, 10}, {30, 10}, {30, 10}},
         {{0, 20}, {30, 20}, {60, 20}, {0, 10}}, 100, 30},
        {"flow with spacing: rows of two", 3, 10, 0x4, false, true, 100, 0,
         {{30, 10}, {30, 10}, {30, 10}, {30, 10}}, {{0, 20}, {40, 20}, {0, 10}, {40, 10}}, 100, 30},
    };
    for (const auto& c : cases) {
        auto f = GUIFrame::createWithSize(c.frameW, c.frameH);
        f->setPadding(5, 5, 5, 5);
        if (c.kind == 3)
            f->setPadding(0, 5, 0, 5);
        std::vector<GUIWidgetPtr> kids;
        for (auto& s : c.sizes) {
            auto k = makeWidget(0, 0, s.first, s.second);
            kids.push_back(k);
            f->addWidget(k, 1);
        }
        f->setChildAlignment(c.align);
        f->setAutoWidth(c.autoW);
        f->setAutoHeight(c.autoH);
        f->setLayout(c.kind, c.spacing);
        for (size_t i = 0; i < kids.size(); ++i) {
            EXPECT_EQ(kids[i]->getLeft(), c.corners[i].first) << c.name << " child " << i;
            EXPECT_EQ(kids[i]->getBottom(), c.corners[i].second) << c.name << " child " << i;
        }
        EXPECT_EQ(f->getWidth(), c.w) << c.name;
        EXPECT_EQ(f->getHeight(), c.h) << c.name;
    }
}

TEST_F(GUIFrameTest, SizeChangesTravelUpAndOnlyLaidOutChildrenRelayout)
{
    auto outer = GUIFrame::create();
    outer->setLayout(1, 0);
    outer->setChildAlignment(0x4);
    outer->setAutoHeight(true);
    auto middle = GUIFrame::create();
    middle->setLayout(1, 0);
    middle->setChildAlignment(0x4);
    middle->setAutoHeight(true);
    outer->addWidget(middle, -1);
    auto leaf = makeWidget(0, 0, 10, 10);
    middle->addWidget(leaf, -1);
    EXPECT_EQ(outer->getHeight(), 10);
    leaf->setHeight(25);
    EXPECT_EQ(middle->getHeight(), 25);
    EXPECT_EQ(outer->getHeight(), 25);

    auto invisible = makeWidget(0, 0, 10, 30);
    invisible->setVisible(false);
    middle->addWidget(invisible, -1);
    EXPECT_EQ(outer->getHeight(), 25);
    invisible->setVisible(true);
    EXPECT_EQ(outer->getHeight(), 55);
    invisible->setIgnoredByLayout(true);
    EXPECT_EQ(outer->getHeight(), 25);
    // A hidden child keeps its place.
    leaf->setHidden(true);
    EXPECT_EQ(outer->getHeight(), 25);
}

TEST_F(GUIFrameTest, FrameSizeNeverFallsBelowItsPadding)
{
    auto f = GUIFrame::create();
    f->setPadding(8, 0, 8, 0);
    f->setSize(10, 10);
    EXPECT_EQ(f->getWidth(), 16);
    EXPECT_EQ(f->getHeight(), 10);
}

TEST_F(GUIFrameTest, FillHelpersTakeWhatTheSiblingsLeave)
{
    auto row = GUIFrame::createWithSize(510, 40);
    row->setPadding(5, 5, 5, 5);
    row->setLayout(2, 10);
    row->setChildAlignment(0x4 | 0x20);
    auto fixed = makeWidget(0, 0, 100, 10);
    auto hidden = makeWidget(0, 0, 50, 10);
    auto ignored = makeWidget(0, 0, 50, 10);
    auto stretch = makeWidget(0, 0, 1, 1);
    row->addWidget(fixed, 1);
    row->addWidget(hidden, 1);
    row->addWidget(ignored, 1);
    row->addWidget(stretch, 1);
    hidden->setVisible(false);
    ignored->setIgnoredByLayout(true);
    fillRemainingSpace(stretch);
    EXPECT_EQ(stretch->getWidth(), 390);
    EXPECT_EQ(stretch->getHeight(), 30);

    auto wide = makeWidget(0, 0, 900, 10);
    row->addWidget(wide, 1);
    EXPECT_EQ(remainingWidthInParent(stretch), 0);

    auto flow = GUIFrame::createWithSize(100, 100);
    flow->setLayout(3, 0);
    auto inFlow = makeWidget(0, 0, 10, 10);
    flow->addWidget(inFlow, 1);
    fillRemainingSpace(inFlow);
    EXPECT_EQ(inFlow->getWidth(), 0);
    EXPECT_EQ(inFlow->getHeight(), 0);
    EXPECT_EQ(remainingWidthInParent(GUIWidget::create()), 0);
    EXPECT_EQ(remainingHeightInParent(nullptr), 0);
}
