#include "app/Locale.h"
#include "gui/buttons/GUICheckBox.h"
#include "gui/buttons/GUICheckboxFrame.h"
#include "gui/buttons/GUIOptionButton.h"
#include "gui/core/GuiRecorder.h"
#include "gui/core/Tileset.h"
#include "gui/text/GUICustomRichTextView.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUIFlyPanel.h"
#include "gui/widgets/GUILazySprite.h"
#include "gui/widgets/GUISimpleGear.h"
#include "gui/widgets/GUISprite.h"
#include "support/GuiBundleAtlas.h"
#include "support/ToolkitTestScreen.h"

#include <gtest/gtest.h>

namespace {

class OptionsTest : public testsupport::ToolkitTestScreen {
protected:
    void SetUp() override
    {
        setLanguageArgument("ru");
        ToolkitTestScreen::SetUp();
        testsupport::loadGuiBundleAtlas();
        recorder = guitest::Recorder::make(10, 10);
        gui->addWidget(recorder);
    }
    void TearDown() override
    {
        recorder.reset();
        ToolkitTestScreen::TearDown();
        setLanguageArgument("");
    }
    static void click(const GUIWidgetPtr& w) { w->dispatchAction(Evt::WidgetClick, WidgetParam{}); }
    size_t changes() const
    {
        size_t n = 0;
        for (auto& r : recorder->received)
            n += r.evt == Evt::TabChanged && r.id == 1;
        return n;
    }
    std::shared_ptr<guitest::Recorder> recorder;
};

// Which tileset of an option button shows: 0 normal, 1 selected, -1 none.
int shownLook(const GUIOptionItemPtr& item)
{
    auto normal = item->getAttachedNode(0);
    auto selected = item->getAttachedNode(1);
    const bool n = normal && normal->isVisible();
    const bool s = selected && selected->isVisible();
    return n && !s ? 0 : s && !n ? 1 : -1;
}

TEST_F(OptionsTest, GroupSelectionAndReports)
{
    auto group = GUIOptionButtons::create(0, 0, 80);
    group->setActionTarget(recorder.get(), 5);
    gui->addWidget(group);
    auto a = group->addOption("Один", "", 1);
    auto b = group->addOption("Два", "", 1);
    auto c = group->addOption("Три", "", 0);
    frames(3);
    EXPECT_EQ(changes(), 1u);
    EXPECT_EQ(group->getSelectedItem(), a);
    EXPECT_EQ(a->getWidth(), 80);
    EXPECT_GT(a->getHeight(), 0);
    struct Step {
        const char* what;
        std::function<void()> act;
        GUIOptionItemPtr selected;
        size_t reports;
    };
    const Step steps[] = {
        {"click the second", [&] { click(b); }, b, 2},
        {"click the selected again", [&] { click(b); }, b, 2},
        {"silent selection", [&] { group->selectItem(c, true); }, c, 2},
        {"deselect allowed", [&] { group->allowDeselect = true; click(c); }, nullptr, 3},
        {"remove the selected", [&] { group->selectItem(a, true); group->removeItem(a); }, nullptr, 4},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        frames(3);
        EXPECT_EQ(group->getSelectedItem(), s.selected);
        EXPECT_EQ(changes(), s.reports);
        for (auto& item : group->getItems()) {
            EXPECT_EQ(item->isOptionSelected(), item == s.selected);
            EXPECT_EQ(shownLook(item), item == s.selected ? 1 : 0);
        }
    }
    EXPECT_FALSE(group->getItem(group->getItemCount()));
    EXPECT_FALSE(group->getItem(-1));
    b->setText("Новый");
    EXPECT_EQ(std::static_pointer_cast<GUIOptionButton>(b)->getCaption()->getText(), "Новый");
}

TEST_F(OptionsTest, PressedTintAndDisabledOpacity)
{
    auto group = GUIOptionButtons::create(0, 0, 80);
    auto button = std::static_pointer_cast<GUIOptionButton>(group->addOption("x", "", 1));
    for (bool selected : {true, false}) {
        button->setOptionSelected(selected);
        button->setPressed(true);
        EXPECT_EQ(button->getAttachedNode(0)->getColor().r, 192);
        EXPECT_EQ(button->getAttachedNode(1)->getColor().r, 192);
        button->setPressed(false);
        EXPECT_EQ(button->getAttachedNode(0)->getColor().r, 255);
    }
    button->setOpacity(40);
    button->setTouchEnabled(false);
    EXPECT_EQ(button->getAttachedNode(0)->getOpacity(), 128);
    EXPECT_EQ(button->getAttachedNode(1)->getOpacity(), 128);
    button->setPressed(true);
    EXPECT_FALSE(button->isPressed());
    button->setTouchEnabled(true);
    EXPECT_EQ(button->getAttachedNode(0)->getOpacity(), 255);
}

TEST_F(OptionsTest, SimpleCheckBox)
{
    auto box = GUICheckBox::create("static/data/gui/tilesets/general/buttons/btn_green_green_h42_",
                                   "static/data/gui/icons/checkBigIcon.png");
    gui->addWidget(box);
    auto tileset = createNineSliceTileset(0, "static/data/gui/tilesets/general/buttons/btn_green_green_h42_", 8);
    EXPECT_EQ(box->getInnerBox()->getWidth(), tileset->getMinHeight());
    EXPECT_EQ(box->getInnerBox()->getHeight(), tileset->getMinHeight());
    EXPECT_TRUE(box->getCheckMark()->isHidden());
    auto caption = GUILabel::create("c", "static/data/font/normal.fnt");
    box->caption = caption;
    box->checkedColor = {0, 255, 0};
    box->uncheckedColor = {255, 0, 0};
    for (bool expected : {true, false, true}) {
        click(box);
        frames(2);
        EXPECT_EQ(box->isChecked(), expected);
        EXPECT_EQ(box->getCheckMark()->isHidden(), !expected);
        EXPECT_EQ(caption->getColor().g, expected ? 255 : 0);
    }
    box->setChecked(true);
    EXPECT_TRUE(box->isChecked());
    // The box is a clickable frame whose click callback is its toggle.
    Gui::Button::ActionAdapter::Widget<GUIFrame>& clickable = *box;
    ASSERT_TRUE(clickable.getCallback());
    clickable.getCallback()();
    EXPECT_FALSE(box->isChecked());
    box->setChecked(true);
    // An owner that takes the clicks away drives the box itself.
    box->setActionTarget(nullptr, 0);
    EXPECT_TRUE(box->isTouchTransparent());
    auto bare = GUICheckBox::create("", "static/data/gui/icons/checkBigIcon.png");
    EXPECT_EQ(bare->getInnerBox()->getWidth(), bare->getCheckMark()->getHeight());
}

TEST_F(OptionsTest, CheckboxFrames)
{
    std::vector<bool> told;
    const std::string buttons = "static/data/gui/tilesets/general/buttons/";
    const CheckboxImages withMark{buttons + "btn_light_yellow_shadow_h34_", buttons + "btn_light_yellow_pressed_h34_",
                                  "static/data/gui/buttons/check_box_check_green.png",
                                  "static/data/gui/buttons/check_box_yellow_normal.png",
                                  "static/data/gui/buttons/check_box_yellow_pressed.png"};
    CheckboxImages twoBoxes = withMark;
    twoBoxes.checkImage.clear();
    for (const CheckboxImages& images : {withMark, twoBoxes}) {
        SCOPED_TRACE(images.checkImage);
        told.clear();
        auto box = createCheckboxFrameWithStyle("Запомнить", [&](bool v) { told.push_back(v); }, images, std::nullopt);
        EXPECT_EQ(told, std::vector<bool>{false});
        gui->addWidget(box);
        auto boxFrame = std::static_pointer_cast<GUIFrame>(box->getChildren().front());
        EXPECT_LT(boxFrame->getLeft(), box->getChildren().back()->getLeft());
        auto pictures = boxFrame->getChildren();
        ASSERT_EQ(pictures.size(), 2u);
        auto hiddenCount = [&] {
            int n = 0;
            for (auto& p : pictures)
                n += !p->isVisible() || p->isHidden();
            return n;
        };
        EXPECT_EQ(hiddenCount(), 1);
        click(box);
        frames(2);
        EXPECT_TRUE(box->isChecked());
        EXPECT_EQ(told, (std::vector<bool>{false, true}));
        EXPECT_TRUE(box->getAttachedNode(1)->isVisible());
        EXPECT_FALSE(box->getAttachedNode(0)->isVisible());
        EXPECT_EQ(hiddenCount(), images.checkImage.empty() ? 1 : 0);
        box->setChecked(true);
        EXPECT_EQ(told.size(), 2u);
        click(box);
        frames(2);
        EXPECT_EQ(told, (std::vector<bool>{false, true, false}));
        EXPECT_EQ(hiddenCount(), 1);
    }
}

// A check box frame is a tileset button: the height of its tileset, half
// opacity while disabled, a markup caption, the box picture and the checked
// box taking turns in one place, and a real click toggling it.
TEST_F(OptionsTest, CheckboxFramesAreTilesetButtons)
{
    const std::string buttons = "static/data/gui/tilesets/general/buttons/";
    const CheckboxImages twoBoxes{buttons + "btn_light_yellow_shadow_h34_", buttons + "btn_light_yellow_pressed_h34_", "",
                                  "static/data/gui/buttons/check_box_yellow_normal.png",
                                  "static/data/gui/buttons/check_box_yellow_pressed.png"};
    std::vector<bool> told;
    auto box = createCheckboxFrameWithStyle("Цена <b>150</b>", [&](bool v) { told.push_back(v); }, twoBoxes,
                                            std::nullopt);
    box->setPosition(40, 40, WidgetAlign::Left | WidgetAlign::Bottom);
    gui->addWidget(box);
    auto normal = createNineSliceTileset(0, twoBoxes.normalTileset, 8);
    ASSERT_TRUE(normal);
    EXPECT_EQ(box->getHeight(), normal->getMinHeight());

    // The caption is markup: its tags format the text and never show.
    auto caption = std::dynamic_pointer_cast<GUICustomRichTextView>(box->getChildren().back());
    ASSERT_TRUE(caption);
    EXPECT_TRUE(testsupport::labelTreeHas(*caption, "150"));
    EXPECT_FALSE(testsupport::labelTreeHas(*box, "<b>"));

    // One picture's place: the checked box stands where the box stood.
    auto boxFrame = std::static_pointer_cast<GUIFrame>(box->getChildren().front());
    auto pictures = boxFrame->getChildren();
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(boxFrame->getHeight(), pictures[0]->getHeight());
    const int32_t boxBottom = pictures[0]->getBottom();

    const cocos2d::CCPoint centre =
        box->convertToWorldSpace(cocos2d::CCPoint(float(box->getWidth() / 2), float(box->getHeight() / 2)));
    press(centre.x, centre.y);
    frame();
    release(centre.x, centre.y);
    frames(3);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
    EXPECT_FALSE(pictures[0]->isVisible());
    EXPECT_TRUE(pictures[1]->isVisible());
    EXPECT_EQ(pictures[1]->getBottom(), boxBottom);
    EXPECT_EQ(boxFrame->getHeight(), pictures[1]->getHeight());

    // Disabled: both tilesets at half opacity; enabled again: full.
    box->setTouchEnabled(false);
    EXPECT_EQ(box->getAttachedNode(0)->getOpacity(), 127);
    EXPECT_EQ(box->getAttachedNode(1)->getOpacity(), 127);
    box->setTouchEnabled(true);
    EXPECT_EQ(box->getAttachedNode(0)->getOpacity(), 255);

    // With an icon: the icon stands left of its caption.
    auto withIcon = createCheckboxFrameWithIcon(twoBoxes, "static/data/gui/buttons/check_box_check_green.png",
                                                "Звук", std::nullopt, std::nullopt);
    gui->addWidget(withIcon);
    auto content = std::static_pointer_cast<GUIFrame>(withIcon->getChildren().back());
    ASSERT_EQ(content->getChildCount(), 2);
    EXPECT_TRUE(std::dynamic_pointer_cast<GUILazySprite>(content->getChildAt(0)));
    EXPECT_LT(content->getChildAt(0)->getLeft(), content->getChildAt(1)->getLeft());
}

TEST_F(OptionsTest, GearSpinsAndFlyPanelWraps)
{
    auto gear = GUISimpleGear::create();
    gui->addWidget(gear);
    EXPECT_GT(gear->getWidth(), 0);
    gear->setAngle(359.0f);
    frame(0.1f);
    EXPECT_NEAR(gear->getAngle(), 17.0f, 1e-3f);
    gear->setTouchEnabled(false);
    frame(0.1f);
    EXPECT_NEAR(gear->getAngle(), 17.0f, 1e-3f);

    auto panel = std::make_shared<GUIFlyPanel>();
    gui->addWidget(panel);
    EXPECT_FALSE(panel->isVisible());
    auto content = GUIWidget::create();
    content->setSize(50, 30);
    panel->setContent(content);
    EXPECT_EQ(panel->getWidth(), 50 + 2 * 4);
    EXPECT_EQ(panel->getHeight(), 30 + 2 * 4);
    panel->open();
    EXPECT_EQ(panel->getArrow()->getBottom(), panel->getHeight() - 3);
    panel->setContent(nullptr);
    EXPECT_EQ(content->getParentFrame(), nullptr);
}

} // namespace
