#include "core/EventListener.h"
#include "core/Model.h"
#include "engine/CCData.h"
#include "engine/CCImage.h"
#include "engine/CCSpriteFrameCache.h"
#include "resources/PlistReader.h"
#include "engine/CCRenderTexture.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteBatchNode.h"
#include "engine/CCTexture2D.h"
#include "engine/CCTextureAtlas.h"
#include "gui/core/GUIFrame.h"
#include "gui/widgets/GUIBatchSprite.h"
#include "gui/widgets/GUISprite.h"
#include "gui/widgets/GUISurfaceSprite.h"
#include "resources/TextureUtils.h"
#include "screens/main/MainGUI.h"
#include "support/GuiBundleAtlas.h"
#include "support/GuiTestScreen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const std::string kGold = "static/data/gui/icons/money/moneyGold.png";
const std::string kClose = "static/data/gui/windows/close_button.png";

// Records the sprite's Evt::SpriteImageSet reports.
struct ImageSetRecorder : EventListener {
    explicit ImageSetRecorder(GUISprite& s) { s.addListener(Evt::SpriteImageSet, this); }
    void onEvent(Evt, EventDispatcher*, const EventParams& p) override
    {
        reports.push_back(getAnyValue<bool>(p, "success", false) ? 1 : 0);
    }
    std::vector<int> reports;
};

std::shared_ptr<cocos2d::CCTexture2D> solidTexture(const std::string& key, int w, int h, uint8_t r, uint8_t g,
                                                   uint8_t b)
{
    std::unique_ptr<uint8_t[]> px(new uint8_t[size_t(w * h * 4)]);
    for (int i = 0; i < w * h; ++i) {
        px[size_t(i * 4)] = r;
        px[size_t(i * 4 + 1)] = g;
        px[size_t(i * 4 + 2)] = b;
        px[size_t(i * 4 + 3)] = 255;
    }
    auto image = std::make_shared<cocos2d::CCImage>();
    image->setPixels(int16_t(w), int16_t(h), 8, true, std::move(px));
    return textureFromImage(image, key);
}

class GUISpriteTest : public testsupport::GuiTestScreen {
protected:
    void SetUp() override
    {
        GuiTestScreen::SetUp();
        testsupport::loadGuiBundleAtlas();
    }
};

TEST_F(GUISpriteTest, ImageByAtlasFrameByCachedTextureAndFailing)
{
    // An atlas frame: the widget takes the frame's size at 2 x guiScale (1).
    auto s = std::make_shared<GUISprite>();
    ImageSetRecorder rec(*s);
    EXPECT_TRUE(s->setImage(kGold, false));
    EXPECT_EQ(s->getWidth(), 32);
    EXPECT_EQ(s->getHeight(), 32);
    ASSERT_TRUE(s->getInnerSprite());

    // A texture already in the cache under the path.
    auto tex = solidTexture("fixtures/sprite_red.png", 6, 4, 255, 0, 0);
    EXPECT_TRUE(s->setImage("fixtures/sprite_red.png", true));
    EXPECT_EQ(s->getWidth(), 6);
    EXPECT_EQ(s->getHeight(), 4);

    // A quiet failure keeps the picture and says nothing; a loud one removes
    // it and reports; an empty path removes it and says nothing.
    EXPECT_FALSE(s->setImage("static/data/gui/none.png", true));
    EXPECT_TRUE(s->getInnerSprite());
    EXPECT_FALSE(s->setImage("static/data/gui/none.png", false));
    EXPECT_FALSE(s->getInnerSprite());
    EXPECT_EQ(s->getWidth(), 6); // the size it had
    EXPECT_TRUE(s->setImage(kGold, false));
    EXPECT_TRUE(s->setImage("", false));
    EXPECT_FALSE(s->getInnerSprite());
    EXPECT_EQ(rec.reports, (std::vector<int>{1, 1, 0, 1}));

    // setTexture reports whether there was a texture.
    EXPECT_TRUE(s->setTexture(tex, false));
    EXPECT_FALSE(s->setTexture(nullptr, false));
    EXPECT_EQ(rec.reports.back(), 0);
}

TEST_F(GUISpriteTest, ScaleFlipAndRotationAsPixels)
{
    // A texture whose left half is red and right half green.
    std::unique_ptr<uint8_t[]> px(new uint8_t[8 * 4 * 4]);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            uint8_t* p = &px[size_t((y * 8 + x) * 4)];
            p[0] = x < 4 ? 255 : 0;
            p[1] = x < 4 ? 0 : 255;
            p[2] = 0;
            p[3] = 255;
        }
    auto image = std::make_shared<cocos2d::CCImage>();
    image->setPixels(8, 4, 8, true, std::move(px));
    auto tex = textureFromImage(image, "fixtures/sprite_halves.png");
    auto s = GUISprite::create("fixtures/sprite_halves.png");
    s->setScale(4.0f);
    EXPECT_EQ(s->getWidth(), 32);
    EXPECT_EQ(s->getHeight(), 16);
    s->setPosition(10, 10, WidgetAlign::Left | WidgetAlign::Bottom);
    gui->addWidget(s);
    draw();
    EXPECT_EQ(readPixel(14, 18).r, 255);
    EXPECT_EQ(readPixel(38, 18).g, 255);

    s->setFlipX(true);
    draw();
    EXPECT_EQ(readPixel(14, 18).g, 255);
    EXPECT_EQ(readPixel(38, 18).r, 255);
    s->setFlipX(false);

    // A negative scale mirrors too, and the widget keeps a positive width.
    s->setScaleX(-4.0f);
    EXPECT_EQ(s->getWidth(), 32);
    draw();
    EXPECT_EQ(readPixel(14, 18).g, 255);

    // A half turn puts the red half on the right as well.
    s->setScaleX(4.0f);
    s->setRotation(180.0f);
    draw();
    EXPECT_EQ(readPixel(38, 18).r, 255);
    EXPECT_EQ(readPixel(14, 18).g, 255);
}

TEST_F(GUISpriteTest, ButtonLookDarkensAndDisabledGoesGrey)
{
    auto tex = solidTexture("fixtures/sprite_white.png", 4, 4, 255, 255, 255);
    struct Case {
        bool buttonLook, pressed, hovered, darkened, disabled;
        uint8_t channel;
        const char* shader;
    };
    const Case cases[] = {
        {false, true, false, false, false, 255, ""}, {true, false, false, false, false, 255, ""},
        {true, true, false, false, false, 170, ""},  {true, false, true, false, false, 170, ""},
        {true, false, false, true, false, 170, ""},  {true, false, false, false, true, 255, "blackandwhite"},
        {false, false, false, false, true, 255, ""},
    };
    for (const auto& c : cases) {
        auto s = GUISprite::create("fixtures/sprite_white.png");
        s->setButtonLook(c.buttonLook);
        s->setDarkened(c.darkened);
        s->setPressed(c.pressed);
        s->setHovered(c.hovered);
        if (c.disabled)
            s->setTouchEnabled(false);
        s->updateLook();
        EXPECT_EQ(s->getInnerSprite()->getDisplayedColor().r, c.channel)
            << c.buttonLook << c.pressed << c.hovered << c.darkened << c.disabled;
        EXPECT_EQ(s->getInnerSprite()->getShaderName(), c.shader);
    }

    // The grey program draws a red picture grey.
    auto red = solidTexture("fixtures/sprite_red2.png", 4, 4, 255, 0, 0);
    auto s = GUISprite::create("fixtures/sprite_red2.png");
    s->setButtonLook(true);
    s->setScale(4.0f);
    s->setPosition(20, 20, WidgetAlign::Left | WidgetAlign::Bottom);
    gui->addWidget(s);
    s->setPressed(true);
    draw();
    EXPECT_EQ(readPixel(27, 27).r, 170);
    s->setTouchEnabled(false);
    draw();
    const auto grey = readPixel(27, 27);
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.g, grey.b);
    EXPECT_GT(grey.r, 20);
}

TEST_F(GUISpriteTest, PulseBreathesBetweenFullAndHalfOpacity)
{
    auto s = GUISprite::create(kGold);
    s->setPulsing(true);
    s->clientUpdate(float(M_PI / 4.0));
    EXPECT_EQ(s->getInnerSprite()->getOpacity(), 127);
    s->clientUpdate(float(M_PI / 4.0));
    EXPECT_EQ(s->getInnerSprite()->getOpacity(), 255);
    s->clientUpdate(float(M_PI));
    EXPECT_LE(s->getPulsePhase(), float(M_PI));
    // Switching the pulse off keeps the last value until the look is set.
    s->setPulsing(false);
    s->clientUpdate(0.3f);
    const uint8_t kept = s->getInnerSprite()->getOpacity();
    s->updateLook();
    EXPECT_EQ(s->getInnerSprite()->getOpacity(), 255);
    (void)kept;
}

TEST_F(GUISpriteTest, BatchSpriteMirrorsAndThreePieces)
{
    struct Case {
        int32_t mode, w, h, quads;
    };
    const Case cases[] = {{0, 40, 40, 1}, {1, 80, 40, 2}, {2, 40, 80, 2}, {3, 80, 80, 4}};
    for (const auto& c : cases) {
        auto b = GUIBatchSprite::create(kClose, c.mode);
        ASSERT_TRUE(b->getBatchNode()) << c.mode;
        EXPECT_EQ(b->getWidth(), c.w) << c.mode;
        EXPECT_EQ(b->getHeight(), c.h) << c.mode;
        EXPECT_EQ(b->getBatchNode()->getTextureAtlas()->getTotalQuads(), uint32_t(c.quads)) << c.mode;
    }
    // No "_top" frame: nothing, whatever the side pieces.
    auto none = GUIBatchSprite::create("static/data/gui/windows/close_button.png", GUIBatchSprite::kThreePieces);
    EXPECT_FALSE(none->getBatchNode());
    EXPECT_EQ(none->getWidth(), 0);
    auto unknown = GUIBatchSprite::create("static/data/gui/none.png", 1);
    EXPECT_FALSE(unknown->getBatchNode());

    // Mode 1 draws the mirror image at the right.
    auto halves = GUIBatchSprite::create(kClose, 1);
    halves->setPosition(0, 0, WidgetAlign::Left | WidgetAlign::Bottom);
    gui->addWidget(halves);
    draw();
    for (int y : {5, 20, 35})
        for (int x : {3, 12, 30})
            EXPECT_EQ(readPixel(x, y), readPixel(79 - x, y)) << x << "," << y;
}

TEST_F(GUISpriteTest, BatchSpriteFromThreePieces)
{
    // Three frames on one small texture: "_top" 20 x 10, "_left" and
    // "_right" 4 x 10.
    auto texture = solidTexture("fixtures/three.png", 32, 16, 0, 0, 255);
    auto frame = [](const std::string& name, int x, int w) {
        return "<key>fixtures/three" + name + "</key><dict><key>frame</key><string>{{" + std::to_string(x) +
               ",0},{" + std::to_string(w) + ",10}}</string><key>offset</key><string>{0,0}</string>"
               "<key>sourceSize</key><string>{" + std::to_string(w) + ",10}</string><key>rotated</key><false/></dict>";
    };
    const std::string plist = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" +
                              frame("_top.png", 0, 20) + frame("_left.png", 22, 4) + frame("_right.png", 27, 4) +
                              "</dict><key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict>"
                              "</plist>";
    auto dict = readPlistDictionary(cocos2d::CCData::copyOf(plist.data(), plist.size()));
    ASSERT_TRUE(dict);
    cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithDictionary(dict, texture);
    auto b = GUIBatchSprite::create("fixtures/three.png", GUIBatchSprite::kThreePieces);
    ASSERT_TRUE(b->getBatchNode());
    EXPECT_EQ(b->getBatchNode()->getTextureAtlas()->getTotalQuads(), 3u);
    EXPECT_EQ(b->getWidth(), 20);
    EXPECT_EQ(b->getHeight(), 10);
    b->setColor(cocos2d::ccColor3B{0, 0, 0});
    b->setScale(2.0f);
    EXPECT_EQ(b->getWidth(), 40);
}

TEST_F(GUISpriteTest, SurfaceSpriteShowsAWidgetAndKeepsItsTexture)
{
    auto frame = GUIFrame::createWithSize(30, 20);
    auto pic = GUISprite::create(kGold);
    frame->addWidget(pic);
    auto surface = GUISurfaceSprite::create(false);
    cocos2d::CCRectangle rect;
    surface->render(frame.get(), rect);
    ASSERT_TRUE(surface->getRenderTexture());
    EXPECT_GT(rect.size.width, 0.0f);
    EXPECT_TRUE(surface->getInnerSprite());
    const auto first = surface->getRenderTexture();
    surface->render(frame.get(), rect);
    EXPECT_EQ(surface->getRenderTexture(), first);
    surface->render(nullptr, rect);
    EXPECT_FALSE(surface->getRenderTexture());

    // The picture drawn through the surface shows the gold coin's colour.
    surface->render(frame.get(), rect);
    surface->setScale(1.0f);
    surface->setPosition(40, 40, WidgetAlign::CenterX | WidgetAlign::CenterY);
    gui->addWidget(surface);
    draw();
    int gold = 0;
    for (int y = 30; y < 50; ++y)
        for (int x = 30; x < 50; ++x) {
            const auto c = readPixel(x, y);
            gold += c.r > 200 && c.g > 150 && c.b < 120;
        }
    EXPECT_GT(gold, 40);
}

TEST_F(GUISpriteTest, ComposedTextureHasTheBaseSize)
{
    auto base = GUISprite::create(kGold);
    auto overlay = GUISprite::create(kClose);
    cocos2d::ccBlendFunc blend;
    blend.src = 772;
    blend.dst = 0;
    auto tex = composeWidgetsIntoSprite(base.get(), overlay.get(), blend);
    ASSERT_TRUE(tex);
    EXPECT_EQ(int(tex->getContentSize().width), base->getWidth());
    EXPECT_EQ(overlay->getBlendFunc().src, 0x0302u); // restored
    EXPECT_FALSE(composeWidgetsIntoSprite(nullptr, overlay.get(), blend));
}

} // namespace
