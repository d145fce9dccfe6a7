#include "data/FarmPointQueries.h"

#include <vector>

#include "core/SafeFormat.h"
#include "data/BotTpl.h"
#include "data/Farm.h"
#include "data/FarmBot.h"
#include "data/FarmPoint.h"
#include "data/FarmResource.h"
#include "data/FarmTool.h"
#include "data/ItemData.h"
#include "data/ItemTpl.h"
#include "data/World.h"

namespace farmpointqueries {

const Farm* findFarm(const FarmPoint& point)
{
    const AmfLongMap<Farm>& farms = World::instance().getFarms();
    auto it = farms.find(point.farmId());
    return it == farms.end() ? nullptr : &it->second;
}

bool hasFarmCode(const FarmPoint& point, const char* name)
{
    // A point whose farm is missing belongs to no kind of farm, even when the
    // constant itself is missing too (both would read 0).
    const Farm* farm = findFarm(point);
    return farm && farm->code() == World::instance().getEnumValue("farm", name);
}

// A farm's "resourceFarmId" or "toolFarmId" of 0 means the point's own farm.
int32_t orPointFarm(int32_t farmId, const FarmPoint& point) { return farmId != 0 ? farmId : point.farmId(); }

const ItemTpl* findItemTpl(int32_t id)
{
    const AmfLongMap<ItemTpl>& tpls = World::instance().getItemTpls();
    auto it = tpls.find(id);
    return it == tpls.end() ? nullptr : &it->second;
}

} // namespace farmpointqueries

bool isClanWarFarmPoint(const FarmPoint& point) { return farmpointqueries::hasFarmCode(point, "clanWar"); }
bool isSidiansFarmPoint(const FarmPoint& point) { return farmpointqueries::hasFarmCode(point, "sidians"); }
bool isLighthouseFarmPoint(const FarmPoint& point) { return farmpointqueries::hasFarmCode(point, "lighthouse"); }

bool hasToolForFarmPoint(const FarmPoint& point, const ItemData* toolItem)
{
    if (!toolItem)
        return false;
    const ItemTpl* tpl = toolItem->getTpl();
    if (!tpl)
        return false;
    const int32_t tplId = tpl->id();
    // A point whose farm the tables lack takes no tool.
    const Farm* farm = farmpointqueries::findFarm(point);
    if (!farm)
        return false;
    const int32_t toolFarm = farmpointqueries::orPointFarm(farm->toolFarmId(), point);
    bool result = false;
    for (const auto& entry : World::instance().getFarmTools()) {
        if (entry.second.itemTplId() == tplId)
            result = toolFarm == entry.second.farmId();
    }
    return result;
}

void collectFarmPointResources(const FarmPoint& point, FarmPointLabels& labels)
{
    const AmfLongMap<FarmResource>& resources = World::instance().getFarmResources();
    if (isClanWarFarmPoint(point) || point.resourceId() == 0) {
        // A point whose farm the tables lack yields nothing from it.
        const Farm* farm = farmpointqueries::findFarm(point);
        if (!farm)
            return;
        const int32_t resourceFarm = farmpointqueries::orPointFarm(farm->resourceFarmId(), point);
        for (const auto& entry : resources) {
            const FarmResource& r = entry.second;
            if (r.farmId() != resourceFarm)
                continue;
            if (r.farmPointTypeId() != 0 && r.farmPointTypeId() != point.farmPointTypeId())
                continue;
            if (const ItemTpl* tpl = farmpointqueries::findItemTpl(r.itemTplId()))
                labels.emplace(tpl->quality(), tpl->title());
        }
        return;
    }
    auto it = resources.find(point.resourceId());
    if (it == resources.end())
        return;
    if (const ItemTpl* tpl = farmpointqueries::findItemTpl(it->second.itemTplId()))
        labels.emplace(tpl->quality(), tpl->title());
}

void collectFarmPointBots(const FarmPoint& point, FarmPointLabels& labels)
{
    std::vector<FarmBot> bots;
    World::instance().getFarmBotsOfFarmPoint(point, bots);
    const AmfLongMap<BotTpl>& tpls = World::instance().getBotTpls();
    for (const FarmBot& bot : bots) {
        auto it = tpls.find(bot.botTplId());
        if (it == tpls.end())
            continue;
        labels.emplace(bot.quality(), safeFormat("%s [%ld]", it->second.title(), long(it->second.level())));
    }
}
