#include "screens/main/MainGUI.h"

#include "app/Logger.h"
#include "engine/CCDirector.h"
#include "engine/CCSprite.h"
#include "engine/CCVideoSprite.h"
#include "engine/GLView.h"
#include "network/CommandLineValues.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

std::string MainGUI::loginScreenImagePath()
{
    if (splashNumber < 0)
        splashNumber = 0;
    if (splashNumber == 0)
        splashNumber = std::rand() % 3 + 1;
    if (splashNumber > 3) {
        Vesku::Log::write(0, "MainGUI:", "no login picture " + std::to_string(splashNumber));
        return std::string();
    }
    char path[64];
    std::snprintf(path, sizeof path, "static/data/login/screen%i.jpg", int(splashNumber - 1));
    return path;
}

void MainGUI::showLoginScreenImage(bool show)
{
    auto director = cocos2d::CCDirector::sharedDirector();
    if (!director || !director->getView())
        return;
    cocos2d::GLView& view = cocos2d::GLView::sharedView();
    view.removeBackgroundVideo();
    view.removeBackgroundNode();
    view.backgroundPictureShown = show;
    view.backgroundNode.reset();
    view.backgroundNode = cocos2d::CCVideoSprite::create();
    if (show) {
        const std::string path = loginScreenImagePath();
        if (!path.empty()) {
            auto sprite = cocos2d::CCSprite::create();
            sprite->initWithFile(path.c_str());
            view.backgroundNode = sprite;
        }
    }
    if (!view.backgroundNode || !rootContent_)
        return;
    rootContent_->addChild(view.backgroundNode, 0.0f);
    layoutRootContent();
}
