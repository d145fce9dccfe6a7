// The location content of the generated small world: zone files whose zones
// are those the area bots name, and link client data that make map objects.

#include "location/AreaMap.h"

#include "core/Amf.h"
#include "data/AreaZone.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "location/objects/BotObject2.h"
#include "player/UserVO.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

core::Amf generatedTable(const std::string& key)
{
    const std::string bytes = testsupport::readFile(testsupport::binaryDir() + "/worlds/small/data/amf/" + key + ".amf");
    core::Amf v;
    v.decode(reinterpret_cast<const uint8_t*>(bytes.data()), int32_t(bytes.size()));
    return v;
}

template <class T>
AmfLongMap<T> generatedRecords(const std::string& key)
{
    AmfLongMap<T> out;
    const core::Amf table = generatedTable(key);
    for (const auto& m : table.members())
        out[m.second["id"].toInt()] = T::fromAmf(m.second);
    return out;
}

} // namespace

TEST(GeneratedLocation, ZoneFilesHoldTheZonesTheBotsName)
{
    const auto areas = generatedRecords<Area>("areas");
    const auto bots = generatedRecords<AreaBot>("areaBots");
    ASSERT_FALSE(areas.empty());
    ASSERT_FALSE(bots.empty());
    size_t placed = 0;
    for (const auto& bot : bots) {
        const auto area = areas.find(bot.second.areaId());
        ASSERT_NE(area, areas.end());
        const std::string path = testsupport::binaryDir() + "/worlds/small" + area->second.zones();
        const std::string bytes = testsupport::readFile(path);
        const AreaMap::ZoneMap zones =
            AreaMap::readZoneFile(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        ASSERT_EQ(zones.count(bot.second.zone()), 1u) << path << " " << bot.second.zone();
        auto map = AreaMap::create();
        BotObject2 object(map.get());
        object.zone = bot.second.zone();
        map->placeBotInZone(object, zones);
        EXPECT_TRUE(object.zoneGrid.ready);
        const AreaZone& zone = zones.at(object.zone);
        const size_t index = size_t(object.cell[1] * zone.getSubdivs() + object.cell[0]);
        ASSERT_LT(index, zone.getFills().size());
        EXPECT_NE(zone.getFills()[index], 0);
        ++placed;
    }
    EXPECT_GT(placed, 10u);
}

TEST(GeneratedLocation, LinksOfAreaOneFillTheMap)
{
    World& w = World::instance();
    w.setAreas(generatedRecords<Area>("areas"));
    w.setAreaLinks(generatedRecords<AreaLink>("areaLinks"));
    w.setBotTpls(generatedRecords<BotTpl>("botTpls"));
    w.setAreaObjects(generatedRecords<AreaObject>("areaObjects"));
    w.deleteUser();
    w.getUser().areaId = 1;
    std::map<int32_t, int32_t> links;
    for (const AreaLink* link : w.getAreaLinksFrom(1))
        links[link->getId()] = 0;
    for (const auto& link : w.getAreaLinks())
        links[link.first] = 0;
    auto map = AreaMap::create();
    map->resetLocation(1);
    map->updateLinkObjects(links);
    EXPECT_FALSE(map->bots.empty());
    EXPECT_FALSE(map->swfObjects.empty());
    EXPECT_FALSE(map->buttons.empty());
    EXPECT_FALSE(map->razmapObjects.empty());
    w.deleteUser();
    w.setAreas({});
    w.setAreaLinks({});
    w.setBotTpls({});
    w.setAreaObjects({});
    w.resetStaticDataIndexes();
}
