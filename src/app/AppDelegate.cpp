#include "app/AppDelegate.h"

#include "app/LocalSettings.h"
#include "app/Locale.h"
#include "app/MainLayer.h"
#include "app/UserScale.h"
#include "data/LoadController.h"
#include "data/World.h"
#include "data/loaders/GuiAtlasPreloader.h"
#include "data/loaders/LocaleAtlasPreloader.h"
#include "engine/CCDirector.h"
#include "engine/CCShader.h"
#include "engine/GLState.h"
#include "engine/GLView.h"
#include "fight/CommandsManager.h"
#include "media/MP_Device_WRAP.h"
#include "media/MP_Manager.h"
#include "app/Dispatcher.h"
#include "network/NetworkManager.h"
#include "platform/MagicParticles.h"
#include "resources/FileCache.h"
#include "resources/ResourceManager.h"

#include <algorithm>
#include <memory>

int clampScreenScale(int percent)
{
    percent = std::min(percent, 100);
    if (percent < 51)
        percent = 50;
    return percent;
}

bool AppDelegate::prepare()
{
    Vesku::Thread::Dispatcher::instance();
    return true;
}

bool AppDelegate::launch()
{
    const int scale = clampScreenScale(LocalSettings::getScreenScale());
    userScale = float(scale) / 100.0f;
    LocalSettings::setScreenScale(scale);

    // The network thread: every socket and transfer runs on it from now on.
    Vesku::Network::NetworkManager::instance();

    cocos2d::resetGLState();
    for (const char* name : {"texture", "texturecolor", "fill", "fillcolor", "outline_mask", "areamorok",
                             "areaflashlight", "blackandwhite", "ghostoutline"})
        cocos2d::CCShader::create(name);

    auto director = cocos2d::CCDirector::sharedDirector();
    director->attachView(&cocos2d::GLView::sharedView());
    director->setAnimationInterval(double(1.0f / 30.0f));

    auto layer = MainLayer::create();
    layer->init();
    director->runScene(layer);

    World::instance().setRootLayer(layer);

    if (!MP_Device_WRAP::current()) {
        // World keeps it and releases it at exit; making it makes it the
        // current device.
        auto device = std::make_unique<MP_Device_WRAP>(int32_t(layer->getContentSize().width),
                                                       int32_t(layer->getContentSize().height));
        device->create();
        World::instance().setParticleDevice(std::move(device));
        MP_Manager& particles = MP_Manager::instance();
        particles.initialize();
        bool filter[17] = {};
        filter[0] = filter[2] = filter[3] = filter[4] = true;
        Magic_SetRenderStateFilter(filter, true);
        Magic_SetAxis(4);
        Magic_SetStartingScaleForAtlas(1.0f);
        particles.interpolationMode = 1;
        particles.positionMode = 2;
        particles.atlasWidth = particles.atlasHeight = 1024;
        particles.atlasStep = 1;
        particles.atlasScaleStep = 0.1f;
    }
    CommandsManager::instance();

    // The first load steps: the GUI atlas, then the atlas of this run's
    // language, on a controller of their own.
    std::vector<std::shared_ptr<LoadItemInterface>> steps{std::make_shared<GuiAtlasPreloader>("GUI Atlases")};
    World::instance().setLocaleLanguage(getLocaleLanguage());
    steps.push_back(std::make_shared<LocaleAtlasPreloader>(getLocaleLanguage()));
    World::instance().setStartupLoader(std::make_shared<LoadController>());
    World::instance().startupLoader()->load(steps);

    director->startAnimation();
    return true;
}

void AppDelegate::enterBackground()
{
    if (ResourceManager::exists())
        ResourceManager::instance().fileCache().save();
    auto director = cocos2d::CCDirector::sharedDirector();
    director->pause();
    director->stopAnimation();
}

void AppDelegate::enterForeground()
{
    auto director = cocos2d::CCDirector::sharedDirector();
    director->startAnimation();
    director->resume();
}
