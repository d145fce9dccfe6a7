#include "features/worldmap/WorldMapFarmPoints.h"

#include "data/Farm.h"
#include "data/FarmPoint.h"
#include "data/FarmPointQueries.h"
#include "data/World.h"
#include "player/UserVO.h"

std::vector<int32_t> collectFarmPointIds(int32_t locationId, int32_t kind)
{
    std::vector<int32_t> ids;
    World& world = World::instance();
    const int32_t profession = world.getUser().activeFarmProf;
    if (kind < 0 || kind > 2 || (kind == 0 && profession == 0))
        return ids;
    const auto& farms = world.getFarms();
    for (const auto& [id, point] : world.getFarmPoints()) {
        if (point.areaId() != locationId)
            continue;
        bool wanted = false;
        if (kind == 0) {
            const auto farm = farms.find(point.farmId());
            wanted = farm != farms.end() && farm->second.profId() == profession;
        } else if (kind == 1) {
            wanted = isClanWarFarmPoint(point);
        } else {
            wanted = isSidiansFarmPoint(point);
        }
        if (wanted)
            ids.push_back(id);
    }
    return ids;
}
