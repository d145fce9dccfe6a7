#include "fight/LoadArenaCmd.h"

#include "core/AlertRequest.h"
#include "data/Area.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "fight/model/FightModel.h"
#include "fight/scene/Arena.h"
#include "resources/ResourceManager.h"

LoadArenaCmd::LoadArenaCmd(bool change, const std::shared_ptr<Arena>& target) : changeArena(change)
{
    sync = false;
    if (!FightModel::instance().isInFight())
        return;
    name = "loadArena";
    queueNames = {"fpair1"};
    timeout = TimeoutSeconds;
    arena = target;
    if (arena)
        arena->addListener(Evt::ArenaLoaded, this);
}

LoadArenaCmd::~LoadArenaCmd() = default;

void LoadArenaCmd::start()
{
    if (!arena) {
        complete();
        return;
    }
    arena->changeInFight = changeArena;
    const FightModel& fight = FightModel::instance();
    const int32_t areaId = fight.getArenaAreaId() != 0 ? fight.getArenaAreaId() : fight.getAreaId();
    arena->arenaId = areaId;
    const auto& areas = World::instance().getAreas();
    const auto area = areas.find(areaId);
    if (area == areas.end() || !area->second.arenaAndroid() || area->second.arenaAndroid()->empty()) {
        arena->build();
        return;
    }
    Vesku::Network::showLoader(std::string());
    const std::string path = *area->second.arenaAndroid();
    arena->waitForPackage(path);
    ResourceManager::instance().readFile(path, ResourceManager::needBytes());
}

void LoadArenaCmd::onEvent(Evt code, EventDispatcher* /*sender*/, const EventParams& /*params*/)
{
    if (code != Evt::ArenaLoaded)
        return;
    if (arena)
        arena->removeListener(Evt::ArenaLoaded, this);
    complete();
}

void LoadArenaCmd::finish()
{
    if (arena)
        arena->removeListener(Evt::ArenaLoaded, this);
}

std::shared_ptr<LoadArenaCmd> makeLoadArenaCmd(bool changeArena, const std::shared_ptr<Arena>& arena)
{
    return std::make_shared<LoadArenaCmd>(changeArena, arena);
}
