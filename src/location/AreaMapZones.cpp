#include "location/AreaMap.h"

#include "core/Amf.h"
#include "data/AreaZone.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "engine/CCData.h"
#include "gui/widgets/GUISprite.h"
#include "location/objects/BotObject2.h"
#include "resources/ResourceManager.h"

#include <algorithm>
#include <cmath>

void AreaMap::requestZoneFile(const std::string& url)
{
    zoneCache[url];
    if (!url.empty())
        ResourceManager::instance().readFile(url, ResourceManager::needBytes());
}

void AreaMap::onZoneFileLoaded(const EventParams& params)
{
    const std::string* url = findAnyValue<std::string>(params, "url");
    if (!url || !getAnyValue<bool>(params, "success", false))
        return;
    const auto entry = zoneCache.find(*url);
    if (entry == zoneCache.end())
        return;
    const auto* data = findAnyValue<cocos2d::CCDataPtr>(params, "data");
    if (!data)
        return;
    ZoneMap zones;
    if (*data && (*data)->bytes)
        zones = readZoneFile((*data)->bytes, size_t(std::min<uint64_t>((*data)->size, MaxZoneFileBytes + 1)));
    entry->second = std::move(zones);
    const auto& areas = World::instance().getAreas();
    for (const auto& object : bots) {
        auto* bot = dynamic_cast<BotObject2*>(object.get());
        if (!bot)
            continue;
        const auto area = areas.find(bot->areaId);
        if (area != areas.end() && area->second.zones() == *url)
            placeBotInZone(*bot, entry->second);
    }
}

void AreaMap::zonesForNewBot(BotObject2& bot)
{
    const auto entry = zoneCache.find(bot.zones);
    if (entry == zoneCache.end()) {
        requestZoneFile(bot.zones);
        return;
    }
    placeBotInZone(bot, entry->second);
}

void AreaMap::placeBotInZone(BotObject2& bot, const ZoneMap& zones)
{
    const auto found = zones.find(bot.zone);
    if (found == zones.end())
        return;
    const AreaZone& zone = found->second;
    const int32_t subdivs = zone.getSubdivs();
    const int32_t width = zone.getWidth();
    const int32_t height = zone.getHeight();
    // Without a grid nothing can be placed (and nothing divides by zero).
    if (subdivs <= 0 || width <= 0 || height <= 0)
        return;
    BotZoneGrid& grid = bot.zoneGrid;
    grid.ready = true;
    grid.name = zone.getName();
    const int32_t c = width / subdivs;
    const float s = std::min(1.0f, float(c - 28) * 0.7f / 79.0f + 0.3f);
    grid.zoneScale = s;
    grid.origin[0] = float(zone.getX() + width / 2);
    grid.origin[1] = float(zone.getY() + height / 2);
    const int32_t m = std::min(width, height);
    const float side = float(std::sqrt(double(m) * double(m) * 0.5));
    grid.size[0] = side;
    grid.size[1] = side;
    grid.angle = -45.0f;
    grid.columns = subdivs;
    grid.rows = subdivs;
    grid.scale[0] = float(std::max(width, height)) / float(m);
    grid.scale[1] = 1.0f;
    grid.mask.assign(zone.getFills().begin(), zone.getFills().end());
    int32_t startCol = 0;
    int32_t startRow = 0;
    // Only cells the file holds are visited.
    const size_t cells = std::min(grid.mask.size(), size_t(subdivs) * size_t(subdivs));
    for (size_t i = 0; i < cells; ++i) {
        if (grid.mask[i] != 0) {
            startCol = int32_t(i % size_t(subdivs));
            startRow = int32_t(i / size_t(subdivs));
            break;
        }
    }
    grid.startCell[0] = startCol;
    grid.startCell[1] = startRow;
    bot.cell[0] = bot.targetCell[0] = startCol;
    bot.cell[1] = bot.targetCell[1] = startRow;
    bot.stepElapsed = bot.stepTime;
    if (s != 0.0f)
        bot.perspective = s;
    if (bot.viewContainer && bot.direction >= 0 && bot.direction <= 7) {
        const float f = bot.scale * bot.perspective;
        bot.viewContainer->setScaleY(f);
        bot.viewContainer->setScaleX(bot.direction % 2 == 0 ? f * bot.mirror : -f * bot.mirror);
    }
    if (bot.ring)
        bot.ring->setScale(bot.scale * bot.perspective);
    if (bot.selector)
        bot.selector->setScale(bot.scale * bot.perspective);
    bot.placeOnStep(0.0f);
    bot.layoutActionIcon();
}
