#include "player/GoalTargetFinder.h"

#include "data/Farm.h"
#include "data/FarmBot.h"
#include "data/FarmPoint.h"
#include "data/FarmResource.h"
#include "data/FarmSeed.h"
#include "data/ItemTpl.h"
#include "data/World.h"
#include "player/GoalVO.h"
#include "player/UserVO.h"

#include <vector>

namespace goaltargetfinder_detail {

// The walk over one goal: the shortest route found so far and its point.
struct Search {
    const World& world;
    const UserVO& user;
    int32_t areaId;
    size_t best = 9999;
    int32_t result = 0;
    bool done = false;

    size_t routeLength(const FarmPoint& point) const
    {
        std::vector<int32_t> path;
        world.findAreaPathByAgility(user.getAreaId(), point.areaId(), user.getKind(), path);
        return path.size();
    }

    // True when the point lies in the given location: it ends the search.
    bool inArea(const FarmPoint& point)
    {
        if (point.areaId() != areaId)
            return false;
        result = point.id();
        done = true;
        return true;
    }

    void productTarget(int32_t itemTplId)
    {
        if (!world.getItemTpls().count(itemTplId))
            return;
        const int32_t farmer = world.getEnumValue("farm", "farmer");
        std::vector<const FarmPoint*> candidates;
        for (const auto& entry : world.getFarmPoints()) {
            const FarmPoint& point = entry.second;
            const auto farm = world.getFarms().find(point.farmId());
            if (farm == world.getFarms().end())
                continue;
            if (point.resourceId() != 0) {
                const auto resource = world.getFarmResources().find(point.resourceId());
                if (resource != world.getFarmResources().end() && resource->second.itemTplId() == itemTplId)
                    candidates.push_back(&point);
            } else if (farm->second.code() == farmer) {
                for (const auto& seed : world.getFarmSeeds()) {
                    if (seed.second.resourceTplId() == itemTplId &&
                        seed.second.farmPointTypeId() == point.farmPointTypeId())
                        candidates.push_back(&point);
                }
            } else {
                for (const auto& resource : world.getFarmResources()) {
                    if (resource.second.itemTplId() == itemTplId &&
                        resource.second.farmPointTypeId() == point.farmPointTypeId())
                        candidates.push_back(&point);
                }
            }
        }
        std::vector<const FarmPoint*> open;
        for (const FarmPoint* point : candidates) {
            if (point->concurrent() == 0)
                open.push_back(point);
        }
        for (const FarmPoint* point : open.empty() ? candidates : open) {
            if (inArea(*point))
                return;
            const size_t n = routeLength(*point);
            if (n > 0 && n < best) {
                best = n;
                result = point->id();
            }
        }
    }

    void seedTarget(int32_t seedId)
    {
        const auto seed = world.getFarmSeeds().find(seedId);
        if (seed == world.getFarmSeeds().end())
            return;
        for (const auto& entry : world.getFarmPoints()) {
            const FarmPoint& point = entry.second;
            if (point.farmPointTypeId() != seed->second.farmPointTypeId() || point.farmId() == 0 ||
                user.hasFarmPointProfessionLevel(&point) > 0 || point.farmId() != seed->second.farmId() ||
                point.concurrent() != 0)
                continue;
            if (inArea(point))
                return;
            const size_t n = routeLength(point);
            if (n == 0 || n >= best)
                continue;
            const auto farm = world.getFarms().find(point.farmId());
            if (farm != world.getFarms().end() && farm->second.farmBots()) {
                std::vector<FarmBot> bots;
                world.getFarmBotsOfFarmPoint(point, bots);
                if (bots.empty() || bots.front().quality() != 0)
                    continue;
            }
            best = n;
            result = point.id();
        }
    }
};

} // namespace goaltargetfinder_detail

const FarmPoint* findGoalTargetInArea(const GoalVO& goal, int32_t areaId)
{
    World& world = World::instance();
    goaltargetfinder_detail::Search search{world, world.getUser(), areaId};
    for (const TargetObjectVO& target : goal.farmTplIds) {
        if (!search.done)
            search.productTarget(target.getSrc());
    }
    for (const TargetObjectVO& target : goal.farmSeeds) {
        if (!search.done)
            search.seedTarget(target.getSrc());
    }
    const auto point = world.getFarmPoints().find(search.result);
    return point == world.getFarmPoints().end() ? nullptr : &point->second;
}
