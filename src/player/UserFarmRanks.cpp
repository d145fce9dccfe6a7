// Profession ranks and the farm points that need the player's attention.

#include "player/UserVO.h"

#include "data/Area.h"
#include "data/Farm.h"
#include "data/FarmBot.h"
#include "data/FarmPoint.h"
#include "data/FarmPointType.h"
#include "data/FarmResource.h"
#include "data/Prof.h"
#include "data/Reputation.h"
#include "data/ReputationRanks.h"
#include "data/SeaportSettings.h"
#include "data/Settings.h"
#include "data/World.h"
#include "player/UserFarmPointVO.h"
#include "player/WorldMapRequests.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace userfarmranks_detail {

template <class Table>
const typename Table::mapped_type* findRow(const Table& table, int32_t id)
{
    const auto it = table.find(id);
    return it == table.end() ? nullptr : &it->second;
}

// The reputation of the farm's profession; null when a row is missing.
const Reputation* farmReputation(int32_t farmId)
{
    const World& world = World::instance();
    const Farm* farm = findRow(world.getFarms(), farmId);
    const Prof* prof = farm ? findRow(world.getProfs(), farm->profId()) : nullptr;
    return prof ? findRow(world.getReputations(), prof->reputationId()) : nullptr;
}

// The rank of that "quality" in the reputation; null when none.
const ReputationRank* rankOfQuality(int32_t reputationId, int32_t quality)
{
    for (const ReputationRank& rank : World::instance().getReputationRanks().ranksOf(reputationId)) {
        if (rank.quality() == quality)
            return &rank;
    }
    return nullptr;
}

int32_t clampToInt(double value)
{
    if (std::isnan(value))
        return 0;
    const double low = std::numeric_limits<int32_t>::min();
    const double high = std::numeric_limits<int32_t>::max();
    return int32_t(std::trunc(std::max(low, std::min(high, value))));
}

bool needsAttention(const UserFarmPointVO& point) { return point.isReady() || !point.fightId.empty(); }

bool onMap(const UserFarmPointVO& point, int32_t mapId)
{
    const FarmPoint* row = point.getTemplate();
    const Area* area = row ? findRow(World::instance().getAreas(), row->areaId()) : nullptr;
    return area && area->mapId() == mapId;
}

using PointMap = std::map<int32_t, std::shared_ptr<UserFarmPointVO>>;

int32_t countNeedingAttention(const PointMap& points, int32_t mapId)
{
    int32_t count = 0;
    for (const auto& entry : points) {
        if (entry.second && onMap(*entry.second, mapId) && needsAttention(*entry.second))
            ++count;
    }
    return count;
}

bool clanPointReady(const PointMap& clanPoints, int32_t id)
{
    const auto it = clanPoints.find(id);
    return it != clanPoints.end() && it->second && it->second->isReady();
}

} // namespace userfarmranks_detail

double UserVO::getReputationPoints(int32_t reputationId) const
{
    const Reputation* reputation = userfarmranks_detail::findRow(World::instance().getReputations(), reputationId);
    return reputation ? getAttr(reputation->attr()) : 0.0;
}

bool UserVO::canAddFarmPoint() const
{
    if (activeFarmProf == 0)
        return false;
    const World& world = World::instance();
    const Prof* prof = userfarmranks_detail::findRow(world.getProfs(), activeFarmProf);
    const Farm* farm = prof ? userfarmranks_detail::findRow(world.getFarms(), prof->maxActivePointsFarmId()) : nullptr;
    if (!farm)
        return false;
    int32_t active = 0;
    for (const auto& point : farmPoints) {
        if (point.second && point.second->isActive())
            ++active;
    }
    return active < farm->maxActivePointsCnt();
}

int32_t UserVO::getProfessionRank(const Farm* farm) const
{
    const Reputation* reputation = farm ? userfarmranks_detail::farmReputation(farm->id()) : nullptr;
    if (!reputation)
        return -1;
    const double held = getAttr(reputation->attr());
    const double points = held >= std::numeric_limits<int32_t>::min() && held <= std::numeric_limits<int32_t>::max()
                              ? held
                              : double(std::numeric_limits<int32_t>::min());
    int32_t quality = -1;
    for (const ReputationRank& rank : World::instance().getReputationRanks().ranksOf(reputation->id())) {
        if (rank.attrValue() <= points)
            quality = rank.quality();
    }
    return quality;
}

int32_t UserVO::getPointsToResourceRank(const FarmPoint* point) const
{
    if (!point)
        return 0;
    const World& world = World::instance();
    const FarmResource* resource = userfarmranks_detail::findRow(world.getFarmResources(), point->resourceId());
    const Reputation* reputation = userfarmranks_detail::farmReputation(point->farmId());
    if (!resource || !reputation)
        return 0;
    const ReputationRank* rank = userfarmranks_detail::rankOfQuality(reputation->id(), resource->quality());
    if (!rank)
        return 0;
    return userfarmranks_detail::clampToInt(double(rank->attrValue()) - getAttr(reputation->attr()));
}

int32_t UserVO::hasFarmPointProfessionLevel(const FarmPoint* point) const
{
    if (!point)
        return 0;
    const World& world = World::instance();
    const Farm* farm = userfarmranks_detail::findRow(world.getFarms(), point->farmId());
    int32_t needed = 0;
    if (farm && farm->farmBots()) {
        std::vector<FarmBot> bots;
        world.getFarmBotsOfFarmPoint(*point, bots);
        needed = bots.empty() ? 0 : bots.back().quality();
    } else if (const FarmPointType* type =
                   userfarmranks_detail::findRow(world.getFarmPointTypes(), point->farmPointTypeId())) {
        needed = type->quality();
    }
    const Reputation* reputation = userfarmranks_detail::farmReputation(point->farmId());
    const ReputationRank* rank = reputation ? userfarmranks_detail::rankOfQuality(reputation->id(), needed) : nullptr;
    if (!rank)
        return 0;
    return std::max(0, userfarmranks_detail::clampToInt(double(rank->attrValue()) - getAttr(reputation->attr())));
}

int32_t UserVO::getFilteredActiveFarmPoints(int32_t mapId) const
{
    using namespace userfarmranks_detail;
    const World& world = World::instance();
    const bool mainMap = mapId == world.getSettings().mainMapId();
    if (!mainMap && mapId != world.getSeaportSettings().mapId())
        return 0;
    int32_t count = WorldMapRequests::isSwitchOn("proffs") ? countNeedingAttention(farmPoints, mapId) : 0;
    if (mainMap) {
        if (!WorldMapRequests::isSwitchOn("clan"))
            return count;
        for (const auto& entry : clan.areaFarmPoints) {
            const UserFarmPointVO* point = entry.second.get();
            if (point && onMap(*point, mapId) && (clanPointReady(clan.farmPoints, entry.first) || needsAttention(*point)))
                ++count;
        }
        for (const auto& entry : clan.farmPoints) {
            const UserFarmPointVO* point = entry.second.get();
            if (point && !clan.areaFarmPoints.count(entry.first) && onMap(*point, mapId) && needsAttention(*point))
                ++count;
        }
        return count;
    }
    const bool naviFarm = WorldMapRequests::isSwitchOn("naviFarm");
    const bool naviClanFarm = WorldMapRequests::isSwitchOn("naviClanFarm");
    const bool naviPretenderFarm = WorldMapRequests::isSwitchOn("naviPretenderFarm");
    if (!naviFarm && !naviClanFarm && !naviPretenderFarm)
        return count;
    for (const auto& entry : clan.areaFarmPoints) {
        const UserFarmPointVO* point = entry.second.get();
        if (!point || !onMap(*point, mapId))
            continue;
        const bool fought = !point->fightId.empty();
        const bool teamed = point->teamDefender || point->teamPretender;
        if ((naviFarm && clanPointReady(clan.farmPoints, entry.first)) || (naviClanFarm && fought && teamed) ||
            (naviPretenderFarm && fought && !teamed))
            ++count;
    }
    return count;
}
