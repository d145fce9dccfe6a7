#include "app/Locale.h"
#include "core/NamedColors.h"
#include "engine/CCTextureCache.h"
#include "app/GuiScale.h"
#include "gui/buttons/TilesetButtons.h"
#include "gui/core/Tileset.h"
#include "gui/widgets/GUIFilledRect.h"
#include "gui/text/GUICustomRichTextView.h"
#include "gui/text/GUILabel.h"
#include "support/GuiBundleAtlas.h"
#include "support/ToolkitTestScreen.h"
#include "support/BundleTestScreen.h"

#include <gtest/gtest.h>

namespace {

using ButtonMixinsTest = testsupport::BundleTestScreen<testsupport::ToolkitTestScreen>;

TEST_F(ButtonMixinsTest, TilesetPairFollowsPressedAndSelected)
{
    auto button = makeGreenButton("Go");
    ASSERT_TRUE(button->getAttachedNode(0));
    ASSERT_TRUE(button->getAttachedNode(1));
    EXPECT_EQ(button->getHeight(), button->getAttachedNode(0)->getMinHeight());
    EXPECT_EQ(button->getPaddingLeft(), int32_t(20 * guiScale));
    ASSERT_TRUE(std::dynamic_pointer_cast<GUICustomRichTextView>(button->getChildren().front()));

    struct Step {
        bool pressed, selected, normalShown;
    };
    const Step steps[] = {{false, false, true}, {true, false, false}, {false, false, true},
                          {false, true, false}, {true, true, false},  {false, false, true}};
    for (const auto& s : steps) {
        button->setPressed(s.pressed);
        button->setSelected(s.selected);
        EXPECT_EQ(button->getAttachedNode(0)->isVisible(), s.normalShown) << s.pressed << s.selected;
        EXPECT_EQ(button->getAttachedNode(1)->isVisible(), !s.normalShown) << s.pressed << s.selected;
    }
}

TEST_F(ButtonMixinsTest, TintDisabledOpacityAndCaptionColourAsPixels)
{
    using Gui::Default::Button::Detail::ButtonWithTextImplFrame;
    auto button = ButtonWithTextImplFrame::create(
        "Go", "static/data/font/small_gradient.fnt", cocos2d::ccColor3B{200, 100, 50},
        "static/data/gui/tilesets/general/buttons/btn_green_", 120, 20, 20, nullptr);
    button->setPosition(10, 10, WidgetAlign::Left | WidgetAlign::Bottom);
    gui->addWidget(button);
    const int px = 10 + 4, py = 10 + button->getHeight() / 2;
    draw();
    const auto normal = readPixel(px, py);
    ASSERT_GT(int(normal.r) + normal.g + normal.b, 60);

    // Pressed: the tileset and the caption are tinted 191/255.
    button->setPressed(true);
    draw();
    const auto pressed = readPixel(px, py);
    EXPECT_NEAR(pressed.g, normal.g * 191 / 255, 2);
    EXPECT_EQ(button->getCaption()->getColor().r, 200 * 191 / 255);
    EXPECT_EQ(button->getCaption()->getColor().g, 100 * 191 / 255);
    button->setPressed(false);
    draw();
    EXPECT_EQ(readPixel(px, py), normal);
    EXPECT_EQ(button->getCaption()->getColor().r, 200); // white restores the caption's own colour

    // Disabled: half the tileset opacity, restored when enabled again.
    button->setTouchEnabled(false);
    EXPECT_EQ(button->getAttachedNode(0)->getOpacity(), 127);
    draw();
    EXPECT_LT(readPixel(px, py).g, normal.g);
    // A disabled button cannot be pressed: the look stays normal.
    button->setPressed(true);
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(button->getCaption()->getColor().r, 200);
    button->setPressed(false);
    button->setOpacity(200);
    EXPECT_EQ(button->getAttachedNode(0)->getOpacity(), 200);
    EXPECT_EQ(button->getCaption()->getOpacity(), 200);
    button->setTouchEnabled(true);
    EXPECT_EQ(button->getAttachedNode(0)->getOpacity(), 200);
    button->setTouchEnabled(false);
    EXPECT_EQ(button->getAttachedNode(0)->getOpacity(), 100);

    button->setText("Longer caption");
    EXPECT_EQ(button->getCaption()->getText(), "Longer caption");
    EXPECT_EQ(button->getWidth(), 120);
}

TEST_F(ButtonMixinsTest, OwnCallbackUntilAnOwnerTakesTheClick)
{
    int runs = 0;
    auto button = makeRedButton("Stop");
    button->setCallback([&runs] { ++runs; });
    WidgetParam param;
    button->onWidgetAction(button.get(), 0, Evt::WidgetClick, param);
    EXPECT_EQ(runs, 1);
    // Other senders and other actions do nothing.
    auto other = GUIWidget::create();
    button->onWidgetAction(other.get(), 0, Evt::WidgetClick, param);
    button->onWidgetAction(button.get(), 0, Evt::WidgetPress, param);
    EXPECT_EQ(runs, 1);

    // Through real input: the click reaches the button itself one frame on.
    button->setPosition(10, 10, WidgetAlign::Left | WidgetAlign::Bottom);
    gui->addWidget(button);
    press(15, 15);
    release(15, 15);
    frames(4);
    EXPECT_EQ(runs, 2);
    // An owner that makes itself the target receives the click instead.
    struct Owner : GUIFrame {
        void onWidgetAction(GUIWidget*, int32_t id, Evt evt, WidgetParam&) override
        {
            if (evt == Evt::WidgetClick)
                ids.push_back(id);
        }
        std::vector<int32_t> ids;
    };
    auto owner = std::make_shared<Owner>();
    gui->addWidget(owner);
    button->setActionTarget(owner.get(), 7);
    press(15, 15);
    release(15, 15);
    frames(4);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(owner->ids, std::vector<int32_t>{7});
}

TEST_F(ButtonMixinsTest, ClickableFilledRect)
{
    int runs = 0;
    auto rect = std::make_shared<Gui::Button::ActionAdapter::Widget<GUIFilledRect>>(cocos2d::ccColor3B{0, 0, 255},
                                                                                     uint8_t(255));
    rect->setCallback([&runs] { ++runs; });
    rect->setSize(30, 30);
    rect->setPosition(5, 5, WidgetAlign::Left | WidgetAlign::Bottom);
    gui->addWidget(rect);
    press(10, 10);
    release(10, 10);
    frames(4);
    EXPECT_EQ(runs, 1);
    draw();
    EXPECT_EQ(readPixel(20, 20).b, 255);
}

TEST_F(ButtonMixinsTest, ContentLayoutAndMissingAtlas)
{
    auto frame = GUIFrame::create();
    auto content = GUIFrame::createWithSize(30, 12);
    setButtonContent(*frame, content, std::nullopt, 3, 4, 5, 6);
    EXPECT_EQ(frame->getWidth(), 30 + 3 + 5);
    EXPECT_EQ(frame->getPaddingTop(), 6);
    auto fixed = GUIFrame::create();
    setButtonContent(*fixed, nullptr, 90, 0, 0, 0, 0);
    EXPECT_EQ(fixed->getWidth(), 90);
    EXPECT_EQ(fixed->getChildCount(), 0);

    // A caption laid out as markup in its font and colour.
    auto caption = createButtonCaption("<b>Go</b> on", "static/data/font/normal.fnt", cocos2d::ccColor3B{1, 2, 3});
    EXPECT_EQ(caption->styles().back().color.b, 3);
    EXPECT_GT(caption->getWidth(), 0);

    // Without the GUI atlas nothing is attached and the height stays.
    auto cache = cocos2d::CCTextureCache::sharedTextureCache();
    auto atlas = cache->textureForKey(Tileset::guiAtlasKey());
    ASSERT_TRUE(atlas);
    cache->removeTexture(atlas);
    auto plain = GUIFrame::create();
    addTilesetBackground(*plain, "static/data/gui/tilesets/general/buttons/btn_green_");
    cache->setTextureForKey(Tileset::guiAtlasKey(), atlas);
    EXPECT_FALSE(plain->getAttachedNode(0));
    EXPECT_EQ(plain->getHeight(), 0);
}

} // namespace

namespace {

// A caption wider than the room of a fixed-width button is drawn smaller
// until it fits; one that fits, or a button sized by its caption, keeps the
// font's scale.
TEST_F(ButtonMixinsTest, CaptionsShrinkToTheRoomOfAFixedWidthButton)
{
    const std::string longText = "Управление персонажами аккаунта";
    for (int32_t width : {60, 90, 400}) {
        SCOPED_TRACE(width);
        auto plain = Gui::Default::Button::Detail::ButtonWithTextImplFrame::create(
            longText, "static/data/font/normal.fnt", std::nullopt,
            "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h34_", width, 5, 5, nullptr);
        const auto natural = GUILabel::create(longText, "static/data/font/normal.fnt");
        ASSERT_TRUE(plain->getCaption());
        EXPECT_LE(plain->getCaption()->getWidth(), width - 10);
        if (natural->getWidth() <= width - 10)
            EXPECT_EQ(plain->getCaption()->getWidth(), natural->getWidth());
        else
            EXPECT_LT(plain->getCaption()->getTextScale(), natural->getTextScale());

        auto rich = makeTilesetTextButton(longText, "static/data/font/normal.fnt", std::nullopt,
                                          "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h34_", "",
                                          nullptr, width);
        ASSERT_EQ(rich->getChildCount(), 1);
        EXPECT_LE(rich->getChildAt(0)->getWidth(), rich->getInnerWidth());
    }
    auto sized = makeTilesetTextButton(longText, "static/data/font/normal.fnt", std::nullopt,
                                       "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h34_", "",
                                       nullptr, std::nullopt);
    EXPECT_EQ(sized->getChildAt(0)->getWidth(),
              createButtonCaption(longText, "static/data/font/normal.fnt", std::nullopt)->getWidth());
}

} // namespace
