#include "data/World.h"

#include "core/Model.h"
#include "core/Updater.h"
#include "engine/CCNode.h"
#include "network/Dispatcher.h"

struct World::Data {
    double clock = 0.0;
    std::shared_ptr<cocos2d::CCNode> rootLayer;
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
