#include "app/Locale.h"
#include "core/Model.h"
#include "app/GuiScale.h"
#include "engine/CCIMEDispatcher.h"
#include "gui/text/GUIRichTextEdit.h"
#include "gui/widgets/GUISimpleGear.h"
#include "gui/widgets/GUISprite.h"
#include "gui/windows/GUIPopup.h"
#include "screens/main/MainGUI.h"
#include "support/GuiBundleAtlas.h"
#include "support/GuiTestScreen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class PopupTest : public testsupport::GuiTestScreen {
protected:
    void SetUp() override
    {
        setLanguageArgument("ru");
        GuiTestScreen::SetUp();
        testsupport::loadGuiBundleAtlas();
        gui->setSize(800, 600);
    }
    void TearDown() override
    {
        GuiTestScreen::TearDown();
        setLanguageArgument("");
    }
    GUIWidgetPtr widgetAt(int32_t x, int32_t y, int32_t w, int32_t h, const std::shared_ptr<GUIFrame>& parent = nullptr)
    {
        auto widget = GUIWidget::create();
        widget->setSize(w, h);
        widget->setPosition(x, y, WidgetAlign::Left | WidgetAlign::Bottom);
        (parent ? parent : std::static_pointer_cast<GUIFrame>(gui))->addWidget(widget);
        return widget;
    }
    std::shared_ptr<Gui::Popup> popupOf(const GUIWidgetPtr& target)
    {
        for (auto& c : gui->getPopupManager()->getChildren()) {
            auto p = std::dynamic_pointer_cast<Gui::Popup>(c);
            if (p && p->getTarget() == target)
                return p;
        }
        return nullptr;
    }
};

TEST_F(PopupTest, SideAndKindByTargetPlace)
{
    struct Case {
        const char* name;
        int32_t x, y, w, h;
        int32_t bubbleW, bubbleH;
        std::list<int32_t> preferred;
        int32_t side, kind;
    };
    const Case cases[] = {
        {"middle: right, centred", 390, 290, 20, 20, 100, 50, {}, 1, 0},
        {"right edge: left", 770, 290, 20, 20, 100, 50, {}, 2, 0},
        {"top edge: below", 390, 580, 20, 20, 100, 50, {}, 4, 0},
        {"top right corner: left, extending down", 770, 575, 20, 20, 100, 50, {}, 2, 2},
        {"bottom left corner: right, extending up", 5, 5, 20, 20, 100, 50, {}, 1, 1},
        {"preferred above", 390, 290, 20, 20, 100, 50, {3}, 3, 0},
        {"preferred side without room falls back", 770, 290, 20, 20, 100, 50, {1}, 2, 0},
        {"too big everywhere: centred", 390, 290, 20, 20, 900, 700, {}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto target = widgetAt(c.x, c.y, c.w, c.h);
        Gui::PopupDef def;
        def.type = 1;
        def.target = target;
        def.content = GUIWidget::create();
        def.content->setSize(c.bubbleW, c.bubbleH);
        def.preferredSides = c.preferred;
        ASSERT_TRUE(gui->showPopup(def));
        auto popup = popupOf(target);
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->getSide(), c.side);
        EXPECT_EQ(popup->getKind(), c.kind);
        EXPECT_EQ(!popup->getHorizontalArrow()->isHidden(), c.side == 1 || c.side == 2);
        EXPECT_EQ(!popup->getVerticalArrow()->isHidden(), c.side == 3 || c.side == 4);
        // The bubble lies on its side of the target.
        const auto bubble = def.content->convertToWorldSpace(cocos2d::CCPoint(0, 0));
        if (c.side == 1) {
            EXPECT_GT(bubble.x, c.x + c.w);
        } else if (c.side == 2) {
            EXPECT_LT(bubble.x + c.bubbleW, c.x);
        } else if (c.side == 4) {
            EXPECT_LT(bubble.y + c.bubbleH, c.y);
        } else if (c.side == 0) {
            EXPECT_EQ(int(bubble.x), 400 - c.bubbleW / 2);
        }
        gui->removeWidget(target);
    }
}

TEST_F(PopupTest, OffsetsAndTheTargetRectangleAreTruncatedOnce)
{
    // With a scale whose 6·s overlap is fractional, the content's offset is
    // the arrow width less that overlap, truncated as one sum.
    const float oldScale = guiScale;
    guiScale = 0.75f;
    auto target = widgetAt(390, 290, 20, 20);
    Gui::PopupDef def;
    def.type = 1;
    def.target = target;
    def.content = GUIWidget::create();
    def.content->setSize(100, 50);
    ASSERT_TRUE(gui->showPopup(def));
    auto popup = popupOf(target);
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->getSide(), 1);
    const int32_t arrowWidth = popup->getHorizontalArrow()->getWidth();
    EXPECT_EQ(def.content->getX(), int32_t(float(arrowWidth) - 6.0f * 0.75f));
    popup->close();
    gui->removeWidget(target);

    // A target whose right edge lies between two pixels: the room on its
    // right is the distance to the container's edge truncated as a whole.
    auto holder = std::make_shared<GUIFrame>();
    holder->init_construct();
    holder->setSize(800, 600);
    holder->setPosition(0, 0, WidgetAlign::Left | WidgetAlign::Bottom);
    holder->setScale(0.5f);
    gui->addWidget(holder);
    auto small = widgetAt(200, 580, 1, 20, holder);
    const float x1 = gui->convertToNodeSpace(small->convertToWorldSpace(cocos2d::CCPoint(1, 20))).x;
    ASSERT_NE(x1, std::trunc(x1)) << "the edge must fall between pixels";
    const int32_t room = int32_t(float(gui->getWidth()) - x1);
    Gui::PopupDef right;
    right.type = 2;
    right.target = small;
    right.content = GUIWidget::create();
    guiScale = oldScale;
    right.content->setSize(10, 20);
    ASSERT_TRUE(gui->showPopup(right));
    const int32_t arrow = popupOf(small)->getHorizontalArrow()->getWidth();
    popupOf(small)->close();
    struct Fit {
        int32_t width;
        bool right;
    };
    for (const Fit& f : {Fit{room - arrow, false}, Fit{room - arrow - 1, true}}) {
        SCOPED_TRACE(f.width);
        right.content->setSize(f.width, 20);
        ASSERT_TRUE(gui->showPopup(right));
        EXPECT_EQ(popupOf(small)->getSide() == 1, f.right);
        popupOf(small)->close();
    }
    gui->removeWidget(holder);
}

TEST_F(PopupTest, PointAtCentreToggleStackingAndClosing)
{
    auto wide = widgetAt(100, 290, 400, 20);
    int closedWide = 0;
    Gui::PopupDef def;
    def.type = 4;
    def.target = wide;
    def.pointAtCentre = true;
    def.preferredSides = {3};
    def.onClose = [&] { ++closedWide; };
    auto bubble = std::make_shared<GUIFrame>();
    bubble->setSize(100, 50);
    def.content = bubble;
    ASSERT_TRUE(gui->showPopup(def));
    auto outer = popupOf(wide);
    ASSERT_TRUE(outer);
    EXPECT_EQ(outer->getSide(), 3);
    // The arrow stands at the target's centre, not at its edge.
    EXPECT_EQ(outer->getLeft(), 300);

    // A popup for a widget inside the open popup stacks on it.
    auto inner = widgetAt(10, 10, 10, 10, bubble);
    int closedInner = 0;
    Gui::PopupDef second;
    second.type = 5;
    second.target = inner;
    second.content = GUIWidget::create();
    second.content->setSize(30, 20);
    second.onClose = [&] { ++closedInner; };
    ASSERT_TRUE(gui->showPopup(second));
    EXPECT_EQ(outer->getChildPopup(), popupOf(inner));
    EXPECT_EQ(gui->getPopupManager()->getChildCount(), 2);
    outer->close();
    EXPECT_EQ(closedWide, 1);
    EXPECT_EQ(closedInner, 1);

    // Toggling: the same request again closes the open popup.
    ASSERT_TRUE(gui->showPopup(def));
    EXPECT_FALSE(gui->showPopup(def));
    EXPECT_EQ(closedWide, 2);

    // Close requests by type and by a list of types.
    struct Request {
        const char* name;
        EventParams params;
        bool closes;
    };
    std::vector<Request> requests(4);
    requests[0] = {"another type", {}, false};
    requests[0].params["type"] = Gui::PopupType(9);
    requests[1] = {"its type", {}, true};
    requests[1].params["type"] = Gui::PopupType(4);
    requests[2] = {"type 0", {}, true};
    requests[2].params["type"] = Gui::PopupType(0);
    requests[3] = {"a list holding it", {}, true};
    requests[3].params["types"] = std::list<Gui::PopupType>{2, 4};
    for (auto& r : requests) {
        SCOPED_TRACE(r.name);
        gui->showPopup(def);
        auto popup = popupOf(wide);
        ASSERT_TRUE(popup && popup->isOpen());
        Model::instance()->queueEvent(Evt::OpenWindow, r.params);
        frame();
        EXPECT_EQ(popup->isOpen(), !r.closes);
        if (popup->isOpen())
            popup->close();
    }
}

TEST_F(PopupTest, LoadingPanelAndTheKeyboard)
{
    auto field = GUIRichTextEdit::create(TextStyle(), cocos2d::CCSize(120.0f, 30.0f));
    gui->addWidget(field);
    ASSERT_TRUE(field->attachWithIME());
    auto target = widgetAt(390, 290, 20, 20);
    auto content = GUIWidget::create();
    content->setSize(100, 50);
    Gui::PopupDef def;
    def.type = 7;
    def.target = target;
    def.content = content;
    def.loading = true;
    def.hideKeyboard = true;
    ASSERT_TRUE(gui->showPopup(def));
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(cocos2d::CCIMEDispatcher::sharedDispatcher()->hasCurrentDelegate());
    auto popup = popupOf(target);
    ASSERT_TRUE(popup);
    const auto& panel = popup->getLoadingFrame();
    ASSERT_TRUE(panel);
    const int32_t pad = int32_t(12 * guiScale);
    EXPECT_EQ(panel->getPaddingLeft(), pad);
    EXPECT_EQ(panel->getPaddingTop(), pad);
    ASSERT_EQ(panel->getChildCount(), 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<GUISimpleGear>(panel->getChildren().front()));
    EXPECT_FALSE(panel->isHidden());
    // Placed like the content: both start at the arrow on the chosen side.
    EXPECT_EQ(popup->getSide(), 1);
    EXPECT_EQ(panel->getLeft(), content->getLeft());
    popup->close();
    EXPECT_FALSE(popup->getLoadingFrame());
}

TEST_F(PopupTest, TouchElsewhereClosesEveryPopupOnce)
{
    auto target = widgetAt(10, 10, 10, 10);
    auto safe = widgetAt(100, 10, 10, 10);
    int closed = 0;
    Gui::PopupDef def;
    def.type = 2;
    def.target = target;
    def.content = GUIWidget::create();
    def.content->setSize(20, 20);
    def.touchSafeWidgets = {safe};
    def.onClose = [&] { ++closed; };
    gui->showPopup(def);
    auto popup = popupOf(target);
    press(105, 15);
    release(105, 15);
    frames(2);
    EXPECT_TRUE(popup->isOpen());
    press(15, 15);
    release(15, 15);
    frames(2);
    EXPECT_TRUE(popup->isOpen());
    press(60, 80);
    release(60, 80);
    frames(2);
    EXPECT_FALSE(popup->isOpen());
    EXPECT_EQ(closed, 1);
}

} // namespace
