#include "app/MainLayer.h"

#include "core/Model.h"
#include "data/World.h"
#include "engine/CCDirector.h"
#include "engine/CCSprite.h"
#include "network/CommandLineValues.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace mainlayer_detail {

// The splash picture as a node covering the layer, or null when the picture
// cannot be shown.
cocos2d::CCNodePtr makeSplash(const std::string& path)
{
    auto sprite = cocos2d::CCSprite::create();
    if (!sprite || !sprite->initWithFile(path.c_str()))
        return nullptr;
    return sprite;
}

} // namespace mainlayer_detail

MainLayer::~MainLayer()
{
    background_.reset();
}

void MainLayer::update(float dt)
{
    World::instance().update(dt);
}

bool MainLayer::init()
{
    std::srand(unsigned(std::time(nullptr)));
    setContentSize(cocos2d::CCDirector::sharedDirector()->getWindowSize());
    background_.reset();
    setAnchorPoint(cocos2d::CCPointZero);
    setPosition(cocos2d::CCPointZero);
    removeBackground();

    if (splashNumber == 0)
        splashNumber = std::rand() % 3 + 1;
    char path[64];
    std::snprintf(path, sizeof path, "static/data/login/screen%i.jpg", int(splashNumber - 1));
    cocos2d::CCNodePtr splash = mainlayer_detail::makeSplash(path);
    if (!splash)
        return true;
    const cocos2d::CCSize& mine = getContentSize();
    const cocos2d::CCSize& pic = splash->getContentSize();
    splash->setPosition(cocos2d::CCPoint(mine.width * 0.5f, mine.height * 0.5f));
    if (pic.width > 0 && pic.height > 0)
        splash->setScale(std::max(mine.width / pic.width, mine.height / pic.height));
    // In front of the main window's widgets (z 0) until World takes it away.
    addChild(splash, 10000);
    background_ = splash;
    return true;
}

void MainLayer::removeBackground()
{
    if (background_)
        removeChild(background_, false);
    background_.reset();
}

void MainLayer::touchesBegan(const cocos2d::CCTouchSet& touches)
{
    World::instance().onTouchesBegan(touches);
}

void MainLayer::touchesMoved(const cocos2d::CCTouchSet& touches)
{
    World::instance().onTouchesMoved(touches);
}

void MainLayer::touchesEnded(const cocos2d::CCTouchSet& touches)
{
    World::instance().onTouchesEnded(touches);
}

void MainLayer::mouseMoved(const cocos2d::CCTouchPtr& touch)
{
    World::instance().onMouseMoved(touch);
}

void MainLayer::mouseWheel(const cocos2d::CCTouchPtr& touch)
{
    World::instance().onMouseWheel(touch);
}

void MainLayer::backKeyPressed()
{
    Model::instance()->dispatchEvent(Evt::BackKey, EventParams());
}
