#include "app/Locale.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "core/NamedColors.h"
#include "engine/CCTextureCache.h"
#include "gui/buttons/GUIFrameButton.h"
#include "gui/buttons/GUIPushButton.h"
#include "gui/buttons/GUISpriteButton.h"
#include "gui/core/Tileset.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUIInputNumber.h"
#include "gui/widgets/GUIMoney.h"
#include "gui/widgets/GUISprite.h"
#include "media/Audio.h"
#include "app/Dispatcher.h"
#include "screens/main/MainGUI.h"
#include "support/GuiBundleAtlas.h"
#include "support/GuiTestScreen.h"
#include "support/GuiBundleTestScreen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const std::string kButtons = "static/data/gui/tilesets/general/buttons/";

TEST(ButtonStyles, TilesetPrefixByExactStyleName)
{
    struct Case {
        const char* style;
        std::string prefix;
    };
    const Case cases[] = {
        {"Red", kButtons + "btn_light_red_shadow_h34_"},
        {"Blue", kButtons + "btn_light_blue_shadow_h34_"},
        {"Green", kButtons + "btn_light_green_shadow_h34_"},
        {"DarkGreen", kButtons + "btn_light_dark_green_shadow_h34_"},
        {"Split", "static/data/gui/buttons/tabpanel_caption_button"},
        {"Yellow", kButtons + "btn_light_yellow_shadow_h34_"},
        {"", kButtons + "btn_light_yellow_shadow_h34_"},
        {"red", kButtons + "btn_light_yellow_shadow_h34_"},
        {"Blue ", kButtons + "btn_light_yellow_shadow_h34_"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(buttonTilesetForStyle(c.style), c.prefix) << "'" << c.style << "'";
}

class ButtonTest : public testsupport::GuiBundleTestScreen {
protected:
    void frameWithQueue()
    {
        Vesku::Thread::Dispatcher::instance().runPending();
        frame();
    }
};

TEST_F(ButtonTest, FrameButtonSizeAndLabels)
{
    auto red = createTextButton("Go", "Red");
    auto label = std::static_pointer_cast<GUILabel>(red->getChildren().at(0));
    EXPECT_EQ(label->getFont(), "static/data/font/small_gradient.fnt");
    EXPECT_EQ(label->getColor().g, 255); // its own colours
    auto blue = createTextButton("Go", "Blue");
    auto blueLabel = std::static_pointer_cast<GUILabel>(blue->getChildren().at(0));
    EXPECT_EQ(blueLabel->getFont(), "static/data/font/normal.fnt");
    EXPECT_EQ(blueLabel->getColor().r, getNamedColor("title").r);
    EXPECT_EQ(blueLabel->getColor().b, getNamedColor("title").b);

    // Natural height of the tileset; padding = borders + 4 (left) and + 8
    // (right) design pixels.
    auto background = blue->getAttachedNode(0);
    ASSERT_TRUE(background);
    EXPECT_EQ(blue->getHeight(), 34);
    EXPECT_EQ(blue->getPaddingLeft(), background->getLeftWidth() + 2);
    EXPECT_EQ(blue->getPaddingRight(), background->getRightWidth() + 4);
    EXPECT_EQ(blue->getWidth(), blue->getPaddingLeft() + blueLabel->getWidth() + blue->getPaddingRight());

    auto small = GUIFrameButton::create();
    small->init_construct();
    createSmallTextButton(*small, "Ok", "Green");
    EXPECT_EQ(std::static_pointer_cast<GUILabel>(small->getChildren().at(0))->getFont(),
              "static/data/font/small_gradient.fnt");
}

TEST_F(ButtonTest, PriceButtonsRowCaptionAndPrice)
{
    struct Case {
        int32_t amount;
        bool real;
        std::string shows; // the money's visible numbers, or the lone picture's path
    };
    const Case cases[] = {
        {10203, false, "1 2 3"},
        {10000, false, "1"},
        {1205, true, "12.05"},
        {0, false, "static/data/gui/icons/money/moneyGold.png"},
        {0, true, "static/data/gui/icons/money/moneyReal.png"},
    };
    for (const auto& c : cases) {
        auto button = GUIFrameButton::create();
        button->init_construct();
        createPriceButton(*button, "Green", "Buy", c.amount, c.real);
        ASSERT_TRUE(button->getAttachedNode(0)) << c.amount;
        auto row = std::dynamic_pointer_cast<GUIFrame>(button->getChildren().at(0));
        ASSERT_TRUE(row);
        ASSERT_EQ(row->getChildren().size(), 2u);
        auto caption = std::dynamic_pointer_cast<GUILabel>(row->getChildren().front());
        GUIWidgetPtr price = row->getChildren().back();
        if (!caption) {
            caption = std::dynamic_pointer_cast<GUILabel>(row->getChildren().back());
            price = row->getChildren().front();
        }
        ASSERT_TRUE(caption);
        EXPECT_EQ(caption->getText(), "Buy");
        EXPECT_EQ(caption->getFont(), "static/data/font/small_gradient.fnt");
        std::string shows;
        if (auto money = std::dynamic_pointer_cast<GUIMoney>(price)) {
            EXPECT_EQ(money->isPremiumMode(), c.real);
            for (const auto& field : {money->realField(), money->goldField(), money->silverField(),
                                      money->copperField()})
                if (field->isVisible())
                    shows += (shows.empty() ? "" : " ") + field->getText();
        } else if (auto sprite = std::dynamic_pointer_cast<GUISprite>(price)) {
            // The same atlas frame as the expected picture.
            auto expected = GUISprite::create(c.shows);
            ASSERT_TRUE(sprite->getInnerSprite() && expected->getInnerSprite());
            const auto& got = sprite->getInnerSprite()->getTextureRect();
            const auto& want = expected->getInnerSprite()->getTextureRect();
            if (got.origin.x == want.origin.x && got.origin.y == want.origin.y && got.size.width == want.size.width)
                shows = c.shows;
        }
        EXPECT_EQ(shows, c.shows) << c.amount;
        EXPECT_GT(price->getLeft(), caption->getLeft() + caption->getWidth()) << c.amount;
        EXPECT_EQ(button->getWidth(), button->getPaddingLeft() + row->getWidth() + button->getPaddingRight());
    }

    // Drawn: the coin of a gold price shows beside the caption.
    auto button = GUIFrameButton::create();
    button->init_construct();
    createPriceButton(*button, "Blue", "Buy", 10000, false);
    button->setPosition(20, 20, WidgetAlign::Left | WidgetAlign::Bottom);
    gui->addWidget(button);
    draw();
    std::shared_ptr<GUIMoney> money;
    for (const auto& child : std::static_pointer_cast<GUIFrame>(button->getChildren().at(0))->getChildren())
        if (auto m = std::dynamic_pointer_cast<GUIMoney>(child))
            money = m;
    ASSERT_TRUE(money);
    const cocos2d::CCPoint coin = money->goldIcon()->convertToWorldSpace(
        cocos2d::CCPoint(float(money->goldIcon()->getWidth() / 2), float(money->goldIcon()->getHeight() / 2)));
    const auto pixel = readPixel(int(coin.x), int(coin.y));
    EXPECT_GT(pixel.r, 150);
    EXPECT_GT(pixel.g, 100);
    EXPECT_LT(pixel.b, 120); // gold, not the blue button
}

TEST_F(ButtonTest, CjkCaptionsGetAWideButton)
{
    // The language and the font table built from it are process-wide: give
    // the next test the ones it had.
    struct RestoreLanguage {
        std::string previous = languageArgument();
        ~RestoreLanguage()
        {
            setLanguageArgument(previous);
            rebuildTtfFontTable();
        }
    } restore;
    setLanguageArgument("ja");
    rebuildTtfFontTable();
    auto button = createLabelButton("A", cocos2d::ccColor3B{1, 2, 3}, "static/data/font/normal.fnt",
                                    buttonTilesetForStyle("Green"));
    auto label = std::static_pointer_cast<GUILabel>(button->getChildren().at(0));
    EXPECT_GE(label->getWidth(), int(120 * 0.5f) - 1);
}

TEST_F(ButtonTest, PressedHoveredDisabledAndPulseAsPixels)
{
    auto button = createTextButton("Go", "Yellow");
    button->setPosition(10, 10, WidgetAlign::Left | WidgetAlign::Bottom);
    gui->addWidget(button);
    // A point inside the background, clear of the label and the border.
    const int px = 10 + 6, py = 10 + 17;
    draw();
    const auto normal = readPixel(px, py);
    EXPECT_GT(normal.r, 200);
    button->setPressed(true);
    draw();
    const auto pressed = readPixel(px, py);
    EXPECT_NEAR(pressed.r, normal.r * 2 / 3, 2);
    EXPECT_NEAR(pressed.g, normal.g * 2 / 3, 2);
    button->setPressed(false);
    button->setHovered(true);
    draw();
    EXPECT_NEAR(readPixel(px, py).r, normal.r * 2 / 3, 2);
    button->setHovered(false);
    draw();
    EXPECT_EQ(readPixel(px, py), normal);

    // Disabled: no change unless grey is asked for.
    button->setTouchEnabled(false);
    draw();
    EXPECT_EQ(readPixel(px, py), normal);
    button->greyWhenDisabled = true;
    button->updateLook();
    draw();
    const auto grey = readPixel(px, py);
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.g, grey.b);
    button->setTouchEnabled(true);
    draw();
    EXPECT_EQ(readPixel(px, py), normal);

    // The pulse: full at phase 0, half at a quarter of pi.
    applyOpacityToBatch(*button, true);
    button->clientUpdate(float(M_PI / 4.0));
    EXPECT_EQ(button->getAttachedNode(0)->getOpacity(), 127);
    draw();
    EXPECT_LT(readPixel(px, py).r, normal.r);
    button->clientUpdate(float(M_PI / 4.0));
    EXPECT_EQ(button->getAttachedNode(0)->getOpacity(), 255);
    button->clientUpdate(float(M_PI / 4.0));
    applyOpacityToBatch(*button, false);
    EXPECT_EQ(button->getAttachedNode(0)->getOpacity(), 255);
    draw();
    EXPECT_EQ(readPixel(px, py), normal);
}

TEST_F(ButtonTest, ClickCallbacksRunOneFrameLater)
{
    int runs = 0;
    auto button = createTextButton("Go", "Green");
    button->setPosition(10, 10, WidgetAlign::Left | WidgetAlign::Bottom);
    gui->addWidget(button);
    // With another action target the callback does not run.
    auto other = GUIWidget::create();
    gui->addWidget(other);
    button->setActionTarget(other.get(), 3);
    press(20, 20);
    release(20, 20);
    for (int i = 0; i < 5; ++i)
        frameWithQueue();
    EXPECT_EQ(runs, 0);

    button->setClickCallback([&runs] { ++runs; });
    press(20, 20);
    release(20, 20);
    int frames = 0;
    while (runs == 0 && frames < 10) {
        frameWithQueue();
        ++frames;
    }
    EXPECT_EQ(runs, 1);
    EXPECT_GE(frames, 2); // never inside the touch handling or the same update
    for (int i = 0; i < 5; ++i)
        frameWithQueue();
    EXPECT_EQ(runs, 1);
}

struct EffectRecorder : EventListener {
    EffectRecorder() { Model::instance()->addListener(Evt::PlayEffect, this); }
    void onEvent(Evt, EventDispatcher*, const EventParams& p) override
    {
        names.push_back(getAnyValue<std::string>(p, "name", ""));
    }
    std::vector<std::string> names;
};

TEST_F(ButtonTest, SpriteButtonSoundEffectAndLooks)
{
    auto button = GUISpriteButton::create("static/data/gui/windows/close_button.png");
    button->init_construct();
    EXPECT_EQ(button->soundByEvt()[Evt::WidgetClick], "button");
    EXPECT_EQ(button->effectByEvt()[Evt::WidgetPress], "tap_uni");
    EXPECT_TRUE(button->hasButtonLook());
    EXPECT_FALSE(button->isTouchTransparent());
    button->setPosition(10, 10, WidgetAlign::Left | WidgetAlign::Bottom);
    gui->addWidget(button);
    int runs = 0;
    button->setClickCallback([&runs] { ++runs; });
    EffectRecorder effects;
    press(30, 30);
    frameWithQueue();
    EXPECT_EQ(effects.names, (std::vector<std::string>{"tap_uni"}));
    EXPECT_EQ(button->getInnerSprite()->getDisplayedColor().r, 170);
    openAudio();
    setSoundVolume(1.0f);
    const size_t playing = playingSoundCount();
    release(30, 30);
    frameWithQueue();
    // The click plays the bundle's "button" sound (when the machine has an
    // audio device, the dummy one included).
    if (!audioUnavailable()) {
        EXPECT_EQ(playingSoundCount(), playing + 1);
    }
    for (int i = 0; i < 4; ++i)
        frameWithQueue();
    EXPECT_EQ(runs, 1);

    auto empty = GUISpriteButton::createEmpty();
    EXPECT_FALSE(empty->getInnerSprite());
    EXPECT_TRUE(empty->getImagePath().empty());
}

TEST_F(ButtonTest, PushButtonPictures)
{
    const std::string normal = "static/data/gui/bottom/button_I_unselected.png";
    const std::string down = "static/data/gui/bottom/button_I_selected.png";
    auto plain = GUIPushButton::create(normal, down, false);
    EXPECT_TRUE(plain->getNormalPicture()->isVisible());
    EXPECT_FALSE(plain->getPressedPicture()->isVisible());
    EXPECT_EQ(plain->getWidth(), plain->getNormalPicture()->getWidth());
    plain->setSelected(true);
    EXPECT_TRUE(plain->getNormalPicture()->isVisible());
    plain->setPressed(false); // selected now shows as pressed
    EXPECT_TRUE(plain->getPressedPicture()->isVisible());
    EXPECT_FALSE(plain->getNormalPicture()->isVisible());

    auto tab = GUIPushButton::create(normal, down, true);
    tab->setSelected(true);
    EXPECT_TRUE(tab->getPressedPicture()->isVisible());
    tab->setSelected(false);
    EXPECT_TRUE(tab->getNormalPicture()->isVisible());
    tab->setPressed(true);
    EXPECT_TRUE(tab->getPressedPicture()->isVisible());
}

TEST_F(ButtonTest, WithoutTheAtlasAFrameButtonHasNoBackground)
{
    auto cache = cocos2d::CCTextureCache::sharedTextureCache();
    auto atlas = cache->textureForKey(Tileset::guiAtlasKey());
    ASSERT_TRUE(atlas);
    cache->removeTexture(atlas);
    auto button = createTextButton("Go", "Blue");
    EXPECT_FALSE(button->getAttachedNode(0));
    EXPECT_EQ(button->getHeight(), 0);
    button->setPressed(true);
    button->pulsing = true;
    button->clientUpdate(0.5f);
    applyOpacityToBatch(*button, false);
    cache->setTextureForKey(Tileset::guiAtlasKey(), atlas);
}

} // namespace
