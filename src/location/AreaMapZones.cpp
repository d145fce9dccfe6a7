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
#include <climits>
#include <cmath>

int32_t AreaMap::zoneInteger(const core::Amf& value)
{
    switch (value.type()) {
    case core::Amf::True: return 1;
    case core::Amf::Integer: return value.intValue();
    case core::Amf::Double: {
        const double d = value.doubleValue();
        if (!std::isfinite(d))
            return 0;
        if (d >= double(INT32_MAX))
            return INT32_MAX;
        if (d <= double(INT32_MIN))
            return INT32_MIN;
        return int32_t(std::trunc(d));
    }
    case core::Amf::String: {
        const std::string& text = value.str();
        size_t i = 0;
        bool negative = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            negative = text[i++] == '-';
        int64_t n = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            n = n * 10 + (text[i] - '0');
            if (n > int64_t(INT32_MAX) + 1)
                n = int64_t(INT32_MAX) + 1;
        }
        n = negative ? -n : n;
        return int32_t(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, n)));
    }
    default: return 0;
    }
}

AreaMap::ZoneMap AreaMap::readZoneFile(const uint8_t* data, size_t size)
{
    ZoneMap zones;
    if (!data || size == 0 || size > MaxZoneFileBytes)
        return zones;
    core::Amf file;
    if (file.decode(data, int32_t(size)) < 0 || !file.isArray())
        return zones;
    const core::Amf* masks = file.find("masks");
    if (!masks || !masks->isArray())
        return zones;
    const auto& elements = masks->dense();
    const size_t count = std::min(elements.size(), MaxZonesPerFile);
    for (size_t i = 0; i < count; ++i) {
        AreaZone zone;
        const core::Amf& element = elements[i];
        core::Amf object;
        if (element.isByteArray() && !element.bytes().empty() &&
            object.decode(element.bytes().data(), int32_t(element.bytes().size())) >= 0 && object.isArray()) {
            const core::Amf& o = object;
            zone.setId(zoneInteger(o["id"]));
            zone.setName(o["name"].toString());
            zone.setX(zoneInteger(o["x"]));
            zone.setY(zoneInteger(o["y"]));
            zone.setWidth(zoneInteger(o["width"]));
            zone.setHeight(zoneInteger(o["height"]));
            zone.setSubdivs(zoneInteger(o["subdivs"]));
            zone.setColor(zoneInteger(o["color"]));
            zone.setFills(AreaZoneFills(o["fills"]));
        }
        // The first zone of a name is kept.
        zones.emplace(zone.getName(), std::move(zone));
    }
    return zones;
}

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
