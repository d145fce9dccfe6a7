#include "support/ToolkitTestScreen.h"

#include "app/GuiScale.h"
#include "app/ShellState.h"
#include "core/Model.h"
#include "engine/CCData.h"
#include "engine/CCDirector.h"
#include "engine/CCImage.h"
#include "engine/CCRenderTexture.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTextureCache.h"
#include "engine/CCTouch.h"
#include "engine/GLState.h"
#include "engine/Mat4.h"
#include "gui/core/GUIFrame.h"
#include "gui/core/Tileset.h"
#include "gui/text/GUILabel.h"
#include "resources/PlistReader.h"
#include "support/TestSupport.h"
#include "support/ToolkitTestHost.h"

#include <SDL_opengl.h>

#include <algorithm>

namespace testsupport {

namespace {

cocos2d::CCPoint toolkitScreenToWindow(float x, float y)
{
    // Orientation 0: GL y = window height - y.
    return cocos2d::CCPoint(x, float(GLContextFixture::kHeight) - y);
}

void loadTestAtlas(const std::string& image, const std::string& plist, const std::string& key)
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

// Model hears of the touches after the screen, as from the frame loop.
void announceTouches(Evt code, const cocos2d::CCTouchSet& touches)
{
    EventParams params;
    params["touches"] = touches;
    Model::instance()->dispatchEvent(code, params);
}

} // namespace

ToolkitTestScreen::ToolkitTestScreen() = default;
ToolkitTestScreen::~ToolkitTestScreen() = default;

void ToolkitTestScreen::setUpView()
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
    Model::instance()->dispatchQueuedEvents();
    root = cocos2d::CCNode::create();
}

void ToolkitTestScreen::SetUp()
{
    setUpView();
    gui = GUIFrame::createWithSize(kWidth, kHeight);
    root->addChild(gui, 0.0f);
    host = std::make_unique<ToolkitTestHost>(gui);
}

void ToolkitTestScreen::TearDown()
{
    host.reset();
    gui.reset();
    root.reset();
    Model::instance()->dispatchQueuedEvents();
    GLContextFixture::TearDown();
}

void ToolkitTestScreen::frame(float dt)
{
    root->updateTree(dt);
    Model::instance()->dispatchQueuedEvents();
}

void ToolkitTestScreen::frames(int count, float dt)
{
    for (int i = 0; i < count; ++i)
        frame(dt);
}

void ToolkitTestScreen::draw()
{
    clear();
    root->visit();
}

std::vector<uint8_t> ToolkitTestScreen::drawOffscreen(int width, int height)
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

void ToolkitTestScreen::press(float x, float y, bool doubleClick)
{
    const cocos2d::CCTouchSet touches{cocos2d::CCTouch::create(toolkitScreenToWindow(x, y), 0.0f, doubleClick)};
    gui->onTouchBegan(touches);
    announceTouches(Evt::TouchesBegan, touches);
}

void ToolkitTestScreen::move(float x, float y)
{
    const cocos2d::CCTouchSet touches{cocos2d::CCTouch::create(toolkitScreenToWindow(x, y))};
    gui->onTouchMoved(touches);
    announceTouches(Evt::Touches, touches);
}

void ToolkitTestScreen::moveTwo(float x1, float y1, float x2, float y2)
{
    const cocos2d::CCTouchSet touches{cocos2d::CCTouch::create(toolkitScreenToWindow(x1, y1)),
                                      cocos2d::CCTouch::create(toolkitScreenToWindow(x2, y2))};
    gui->onTouchMoved(touches);
    announceTouches(Evt::Touches, touches);
}

void ToolkitTestScreen::release(float x, float y)
{
    const cocos2d::CCTouchSet touches{cocos2d::CCTouch::create(toolkitScreenToWindow(x, y))};
    gui->onTouchEnded(touches);
    announceTouches(Evt::TouchesEnded, touches);
}

void ToolkitTestScreen::hover(float x, float y)
{
    gui->onMouseMoved(cocos2d::CCTouch::create(toolkitScreenToWindow(x, y)));
}

void ToolkitTestScreen::wheel(float x, float y, float delta)
{
    // The wheel's position is delivered as it is, without conversion.
    gui->onMouseWheel(cocos2d::CCTouch::create(cocos2d::CCPoint(x, y), delta));
}

void ToolkitTestScreen::loadTilesetAtlas()
{
    if (cocos2d::CCTextureCache::sharedTextureCache()->textureForKey(Tileset::guiAtlasKey()))
        return;
    loadTestAtlas("tileset_atlas.png", "tileset_atlas.plist", Tileset::guiAtlasKey());
    loadTestAtlas("tileset_foreign.png", "tileset_foreign.plist", "fixtures/tileset_foreign.png");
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

} // namespace testsupport
