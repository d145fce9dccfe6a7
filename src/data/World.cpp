#include "data/World.h"

#include "core/Model.h"
#include "core/Updater.h"
#include "engine/CCNode.h"
#include "network/Dispatcher.h"

#include <utility>

struct World::Data {
    double clock = 0.0;
    std::shared_ptr<cocos2d::CCNode> rootLayer;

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
