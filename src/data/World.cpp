#include "data/World.h"

#include "core/Model.h"
#include "core/Updater.h"
#include "engine/CCDirector.h"
#include "engine/CCNode.h"
#include "network/Dispatcher.h"

#include <utility>

struct World::Data {
    double clock = 0.0;
    std::shared_ptr<cocos2d::CCNode> rootLayer;
    cocos2d::CCPoint lastTouch;
    cocos2d::CCPoint lastHover;

    // Language and translations.
    std::map<std::string, std::string> translation;
    std::optional<std::string> languageOverride;
    std::string localeLanguage;
};

World& World::instance()
{
    static World world;
    return world;
}

World::World() : data_(new Data) {}

World::~World() = default;

void World::update(float dt)
{
    Vesku::Thread::Dispatcher::instance().runPending();
    data_->clock += dt;
    Model::instance()->dispatchQueuedEvents();
    EventParams tick;
    tick["time"] = dt;
    Updater::instance()->dispatchEvent(Evt::Update, tick);
}

void World::setRootLayer(std::shared_ptr<cocos2d::CCNode> layer)
{
    data_->rootLayer = std::move(layer);
}

const std::shared_ptr<cocos2d::CCNode>& World::rootLayer() const
{
    return data_->rootLayer;
}

// --- Language and translations ---------------------------------------------

const std::map<std::string, std::string>& World::getTranslation() const
{
    return data_->translation;
}

void World::setTranslation(std::map<std::string, std::string> table)
{
    data_->translation = std::move(table);
}

const std::optional<std::string>& World::languageOverride() const
{
    return data_->languageOverride;
}

void World::setLanguageOverride(std::optional<std::string> language)
{
    data_->languageOverride = std::move(language);
}

const std::string& World::localeLanguage() const
{
    return data_->localeLanguage;
}

void World::setLocaleLanguage(const std::string& language)
{
    data_->localeLanguage = language;
}

// --- Pointer input from the root layer --------------------------------------

namespace world_input_detail {

cocos2d::CCPoint toScene(const cocos2d::CCTouchPtr& touch)
{
    return cocos2d::CCDirector::sharedDirector()->convertToGL(touch ? touch->position : cocos2d::CCPointZero);
}

void announce(Evt code, const cocos2d::CCTouchSet& touches)
{
    EventParams params;
    params["touches"] = touches;
    Model::instance()->dispatchEvent(code, params);
}

} // namespace world_input_detail

void World::touchesBegan(const cocos2d::CCTouchSet& touches)
{
    if (touches.empty())
        return;
    data_->lastTouch = world_input_detail::toScene(*touches.begin());
    world_input_detail::announce(Evt::TouchesBegan, touches);
}

void World::touchesMoved(const cocos2d::CCTouchSet& touches)
{
    if (touches.empty())
        return;
    data_->lastTouch = world_input_detail::toScene(*touches.begin());
    world_input_detail::announce(Evt::Touches, touches);
}

void World::touchesEnded(const cocos2d::CCTouchSet& touches)
{
    if (touches.empty())
        return;
    data_->lastTouch = world_input_detail::toScene(*touches.begin());
    world_input_detail::announce(Evt::TouchesEnded, touches);
}

void World::mouseMoved(const cocos2d::CCTouchPtr& touch)
{
    if (touch)
        data_->lastHover = world_input_detail::toScene(touch);
}

void World::mouseWheel(const cocos2d::CCTouchPtr&)
{
    // The windows that take the wheel arrive with the GUI.
}

const cocos2d::CCPoint& World::lastTouchPosition() const
{
    return data_->lastTouch;
}

const cocos2d::CCPoint& World::lastHoverPosition() const
{
    return data_->lastHover;
}
