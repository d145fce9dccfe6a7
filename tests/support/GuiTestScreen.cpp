#include "support/GuiTestScreen.h"

#include "app/GuiScale.h"
#include "app/ShellState.h"
#include "core/Model.h"
#include "data/World.h"
#include "engine/CCData.h"
#include "engine/CCDirector.h"
#include "engine/CCImage.h"
#include "engine/CCRenderTexture.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTextureCache.h"
#include "engine/GLState.h"
#include "engine/Mat4.h"
#include "features/quests/TutorialManager.h"
#include "fight/SeaFightModel.h"
#include "gui/core/Tileset.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUIMoney.h"
#include "resources/PlistReader.h"
#include "screens/main/MainGUI.h"
#include "support/TestSupport.h"

#include <SDL_opengl.h>

#include <algorithm>

namespace testsupport {

namespace {

cocos2d::CCPoint toWindow(float x, float y)
{
    // Orientation 0: GL y = window height - y.
    return cocos2d::CCPoint(x, float(GLContextFixture::kHeight) - y);
}

void loadAtlas(const std::string& image, const std::string& plist, const std::string& key)
{
    const std::string dir = binaryDir() + "/fixtures/images/";
    const std::string png = readFile(dir + image);
    auto img = std::make_shared<cocos2d::CCImage>();
    ASSERT_TRUE(img->initWithPngData(reinterpret_cast<const uint8_t*>(png.data()), int32_t(png.size())));
    auto texture = cocos2d::CCTextureCache::sharedTextureCache()->addImageForKey(img, key);
    ASSERT_NE(texture, nullptr);
    const std::string text = readFile(dir + plist);
    auto dict = readPlistDictionary(cocos2d::CCData::copyOf(text.data(), text.size()));
    ASSERT_NE(dict, nullptr);
    cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithDictionary(dict, texture);
}

} // namespace

void GuiTestScreen::SetUp()
{
    GLContextFixture::SetUp();
    auto director = cocos2d::CCDirector::sharedDirector();
    director->setWindowSize(cocos2d::CCSize(float(kWidth), float(kHeight)));
    director->setOrientation(0);
    cocos2d::matrixMode(cocos2d::kGLProjection);
    cocos2d::loadIdentity();
    cocos2d::multMatrix(cocos2d::Mat4::orthographic(0.0f, float(kWidth), 0.0f, float(kHeight), -1.0f, 1.0f));
    cocos2d::matrixMode(cocos2d::kGLModelView);
    guiScale = 0.5f;
    guiScaleComputed = true;
    ShellState::wantedCursor = 0;
    TutorialManager::setInstance(nullptr);
    // The tutorial and the sea-fight model listen on Model for their whole
    // life: they exist before any test counts Model's listeners.
    TutorialManager::instance();
    SeaFightModel::instance();
    Model::instance()->dispatchQueuedEvents();
    root = cocos2d::CCNode::create();
    gui = MainGUI::create();
    gui->setSize(kWidth, kHeight);
    // An empty screen to register on, as after a state change.
    gui->resetScreen();
    root->addChild(gui, 0.0f);
    World::instance().setMainGui(gui);
}

void GuiTestScreen::TearDown()
{
    World::instance().setMainGui(nullptr);
    gui.reset();
    root.reset();
    Model::instance()->dispatchQueuedEvents();
    TutorialManager::setInstance(nullptr);
    GLContextFixture::TearDown();
}

void GuiTestScreen::frame(float dt)
{
    root->updateTree(dt);
    Model::instance()->dispatchQueuedEvents();
}

void GuiTestScreen::frames(int count, float dt)
{
    for (int i = 0; i < count; ++i)
        frame(dt);
}

void GuiTestScreen::draw()
{
    clear();
    root->visit();
}

std::vector<uint8_t> GuiTestScreen::drawOffscreen(int width, int height)
{
    std::vector<uint8_t> pixels(size_t(std::max(width, 0)) * size_t(std::max(height, 0)) * 4);
    auto director = cocos2d::CCDirector::sharedDirector();
    const cocos2d::CCSize window = director->getWindowSize();
    auto target = cocos2d::CCRenderTexture::create();
    if (pixels.empty() || !target->initWithSize("", width, height, false))
        return {};
    target->begin();
    director->setWindowSize(cocos2d::CCSize(float(width), float(height)));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    root->visit();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    director->setWindowSize(window);
    target->end();
    return pixels;
}

void GuiTestScreen::press(float x, float y, bool doubleClick)
{
    World::instance().onTouchesBegan({cocos2d::CCTouch::create(toWindow(x, y), 0.0f, doubleClick)});
}

void GuiTestScreen::move(float x, float y)
{
    World::instance().onTouchesMoved({cocos2d::CCTouch::create(toWindow(x, y))});
}

void GuiTestScreen::moveTwo(float x1, float y1, float x2, float y2)
{
    World::instance().onTouchesMoved(
        {cocos2d::CCTouch::create(toWindow(x1, y1)), cocos2d::CCTouch::create(toWindow(x2, y2))});
}

void GuiTestScreen::release(float x, float y)
{
    World::instance().onTouchesEnded({cocos2d::CCTouch::create(toWindow(x, y))});
}

void GuiTestScreen::hover(float x, float y)
{
    World::instance().onMouseMoved(cocos2d::CCTouch::create(toWindow(x, y)));
}

void GuiTestScreen::wheel(float x, float y, float delta)
{
    // The wheel's position is delivered as it is, without conversion.
    World::instance().onMouseWheel(cocos2d::CCTouch::create(cocos2d::CCPoint(x, y), delta));
}

void GuiTestScreen::loadTilesetAtlas()
{
    if (cocos2d::CCTextureCache::sharedTextureCache()->textureForKey(Tileset::guiAtlasKey()))
        return;
    loadAtlas("tileset_atlas.png", "tileset_atlas.plist", Tileset::guiAtlasKey());
    loadAtlas("tileset_foreign.png", "tileset_foreign.plist", "fixtures/tileset_foreign.png");
}

bool labelTreeHas(const GUIWidget& widget, const std::string& text)
{
    if (auto label = dynamic_cast<const GUILabel*>(&widget))
        if (label->getText().find(text) != std::string::npos)
            return true;
    if (auto frame = dynamic_cast<const GUIFrame*>(&widget))
        for (const auto& c : frame->getChildren())
            if (c && labelTreeHas(*c, text))
                return true;
    return false;
}

bool moneyTreeHas(const GUIWidget& widget)
{
    if (dynamic_cast<const GUIMoney*>(&widget))
        return true;
    if (auto frame = dynamic_cast<const GUIFrame*>(&widget))
        for (const auto& c : frame->getChildren())
            if (c && moneyTreeHas(*c))
                return true;
    return false;
}

} // namespace testsupport
