#include "location/AreaMap.h"

#include "core/Model.h"
#include "data/AreaBotInfo.h"
#include "data/AreaZone.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "engine/CCData.h"
#include "location/objects/BotObject2.h"
#include "location/LocationTestData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <array>

using location_test::object;
using location_test::table;
using location_test::zoneFile;

namespace {

AreaZone onlyZone(const std::vector<uint8_t>& bytes)
{
    const AreaMap::ZoneMap zones = AreaMap::readZoneFile(bytes.data(), bytes.size());
    EXPECT_EQ(zones.size(), 1u);
    return zones.empty() ? AreaZone() : zones.begin()->second;
}

EventParams loadedParams(const std::string& url, const std::vector<uint8_t>& bytes, bool success = true)
{
    EventParams params;
    params["url"] = url;
    params["success"] = success;
    params["data"] = cocos2d::CCData::copyOf(bytes.data(), bytes.size());
    return params;
}

class AreaZonesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        World& w = World::instance();
        w.setAreas(table<Area>({{{"id", 1}, {"zones", "zones/one.amf"}}, {{"id", 2}, {"zones", "zones/two.amf"}}}));
        w.setAreaBots(table<AreaBot>({{{"id", 10}, {"areaId", 1}, {"botTplId", 5}, {"zone", "a"}},
                                      {{"id", 11}, {"areaId", 1}, {"botTplId", 5}, {"zone", "missing"}},
                                      {{"id", 12}, {"areaId", 2}, {"botTplId", 5}, {"zone", "a"}}}));
        w.setBotTpls(table<BotTpl>({{{"id", 5}, {"title", "Wolf"}, {"level", 3}, {"speed", 2.0}}}));
    }
    void TearDown() override
    {
        World& w = World::instance();
        w.setAreas({});
        w.setAreaBots({});
        w.setBotTpls({});
    }

    std::shared_ptr<BotObject2> serverBot(AreaMap& map, int32_t id, int32_t areaBotId)
    {
        AreaBotInfo info;
        info.setId(id);
        info.setAreaBotId(areaBotId);
        AmfLongMap<AreaBotInfo> infos;
        infos[id] = info;
        EventParams params;
        params["bots"] = infos;
        map.onEvent(Evt::AreaBots, nullptr, params);
        return map.findBot(id, World::instance().getAreaBots().at(areaBotId).areaId());
    }
};

} // namespace

TEST_F(AreaZonesTest, MembersConvertAsTheFileSays)
{
    struct Case {
        const char* what;
        core::Amf value;
        int32_t expected;
    };
    const Case cases[] = {
        {"true", core::Amf(true), 1},           {"false", core::Amf(false), 0},
        {"integer", core::Amf(int32_t(-7)), -7}, {"double", core::Amf(99.9), 99},
        {"negative double", core::Amf(-2.5), -2}, {"text with digits", core::Amf("12abc"), 12},
        {"text without digits", core::Amf("abc"), 0}, {"null", core::Amf(), 0},
        {"array", core::Amf::makeArray(), 0},    {"huge double", core::Amf(1e300), INT32_MAX},
        {"not a number", core::Amf(std::nan("")), 0},
    };
    for (const Case& c : cases) {
        const AreaZone zone = onlyZone(zoneFile({object({{"name", "z"}, {"width", c.value}})}));
        EXPECT_EQ(zone.getWidth(), c.expected) << c.what;
    }
    const AreaZone named = onlyZone(zoneFile({object({{"name", 2.5}, {"fills", int32_t(101)}})}));
    EXPECT_EQ(named.getName(), "2.5000");
    EXPECT_EQ(std::vector<uint8_t>(named.getFills().begin(), named.getFills().end()), (std::vector<uint8_t>{1, 0, 1}));
}

TEST_F(AreaZonesTest, FirstZoneOfANameIsKeptAndBadElementsGiveEmptyZones)
{
    core::Amf masks = core::Amf::makeArray();
    const auto first = object({{"name", "a"}, {"id", 1}}).encodeToBytes();
    const auto second = object({{"name", "a"}, {"id", 2}}).encodeToBytes();
    masks.push_back(core::Amf::makeBytes(first.data(), first.size()));
    masks.push_back(core::Amf::makeBytes(second.data(), second.size()));
    masks.push_back(core::Amf("not bytes"));
    core::Amf file = core::Amf::makeArray();
    file["masks"] = masks;
    const auto bytes = file.encodeToBytes();
    const AreaMap::ZoneMap zones = AreaMap::readZoneFile(bytes.data(), bytes.size());
    ASSERT_EQ(zones.size(), 2u);
    EXPECT_EQ(zones.at("a").getId(), 1);
    EXPECT_EQ(zones.at("").getWidth(), 0);
}

TEST_F(AreaZonesTest, FilesOutsideTheBoundsHoldNoZones)
{
    const std::vector<uint8_t> notObject = core::Amf(int32_t(5)).encodeToBytes();
    EXPECT_TRUE(AreaMap::readZoneFile(notObject.data(), notObject.size()).empty());
    const std::vector<uint8_t> noMasks = object({{"other", 1}}).encodeToBytes();
    EXPECT_TRUE(AreaMap::readZoneFile(noMasks.data(), noMasks.size()).empty());
    EXPECT_TRUE(AreaMap::readZoneFile(nullptr, 0).empty());
    std::vector<uint8_t> huge = zoneFile({object({{"name", "a"}})});
    huge.resize(AreaMap::MaxZoneFileBytes + 1, 0);
    EXPECT_TRUE(AreaMap::readZoneFile(huge.data(), huge.size()).empty());

    std::vector<core::Amf> many;
    for (int i = 0; i < 1100; ++i)
        many.push_back(object({{"name", core::Amf("z" + std::to_string(i))}}));
    const auto bytes = zoneFile(many);
    EXPECT_EQ(AreaMap::readZoneFile(bytes.data(), bytes.size()).size(), AreaMap::MaxZonesPerFile);
}

TEST_F(AreaZonesTest, PlacementFollowsTheZoneGeometry)
{
    AreaMap map;
    BotObject2 bot(&map);
    bot.zone = "a";
    AreaMap::ZoneMap zones;
    AreaZone zone;
    zone.setName("a");
    zone.setX(100);
    zone.setY(50);
    zone.setWidth(400);
    zone.setHeight(200);
    zone.setSubdivs(4);
    AreaZoneFills fills;
    fills.assign(16, 0);
    fills[2] = 1;
    zone.setFills(fills);
    zones["a"] = zone;
    map.placeBotInZone(bot, zones);
    ASSERT_TRUE(bot.zoneGrid.ready);
    EXPECT_EQ(bot.cell[0], 2);
    EXPECT_EQ(bot.cell[1], 0);
    EXPECT_NEAR(bot.zoneGrid.size[0], 141.42f, 0.01f);
    EXPECT_FLOAT_EQ(bot.zoneGrid.scale[0], 2.0f);
    EXPECT_FLOAT_EQ(bot.zoneGrid.scale[1], 1.0f);
    EXPECT_NEAR(bot.perspective, 0.938f, 0.001f);
    EXPECT_FLOAT_EQ(bot.stepElapsed, bot.stepTime);
    // Centre of cell (2, 0) rotated by -45 degrees around (300, 150), y up.
    const float cw = bot.zoneGrid.size[0] / 4.0f;
    const float lx = 2.5f * cw - bot.zoneGrid.size[0] / 2.0f;
    const float ly = 0.5f * cw - bot.zoneGrid.size[0] / 2.0f;
    const float a = -45.0f * 0.017453292f;
    EXPECT_NEAR(bot.getPosition().x, 2.0f * (lx * std::cos(a) - ly * std::sin(a)) + 300.0f, 0.01f);
    EXPECT_NEAR(bot.getPosition().y, (lx * std::sin(a) + ly * std::cos(a)) - 150.0f, 0.01f);

    zone.setWidth(200);
    zone.setHeight(200);
    zone.setSubdivs(10);
    zone.setFills(AreaZoneFills(core::Amf("000")));
    zones["a"] = zone;
    map.placeBotInZone(bot, zones);
    EXPECT_NEAR(bot.perspective, 0.229f, 0.001f);
    EXPECT_EQ(bot.cell[0], 0);
    EXPECT_EQ(bot.cell[1], 0);
}

TEST_F(AreaZonesTest, ZonesWithoutAGridPlaceNothing)
{
    AreaMap map;
    for (const auto& sizes : std::vector<std::array<int32_t, 3>>{{0, 100, 4}, {100, 0, 4}, {100, 100, 0}, {100, 100, -3}}) {
        BotObject2 bot(&map);
        bot.zone = "a";
        AreaZone zone;
        zone.setName("a");
        zone.setWidth(sizes[0]);
        zone.setHeight(sizes[1]);
        zone.setSubdivs(sizes[2]);
        map.placeBotInZone(bot, {{"a", zone}});
        EXPECT_FALSE(bot.zoneGrid.ready);
    }
}

TEST_F(AreaZonesTest, BotsArePlacedWhenTheFileArrivesBeforeOrAfterThem)
{
    const auto bytes = zoneFile({object({{"name", "a"}, {"width", 200}, {"height", 200}, {"subdivs", 2},
                                         {"fills", "0001"}})});
    AreaMap map;
    map.resetLocation(1);
    ASSERT_EQ(map.zoneFileUrl, "zones/one.amf");
    ASSERT_EQ(map.zoneCache.count("zones/one.amf"), 1u);

    auto early = serverBot(map, 1, 10);
    ASSERT_TRUE(early);
    EXPECT_FALSE(early->zoneGrid.ready);
    // A failed read and a file never asked for change nothing.
    map.onEvent(Evt::ResourceLoaded, nullptr, loadedParams("zones/one.amf", bytes, false));
    map.onEvent(Evt::ResourceLoaded, nullptr, loadedParams("zones/other.amf", bytes));
    EXPECT_FALSE(early->zoneGrid.ready);
    EXPECT_EQ(map.zoneCache.count("zones/other.amf"), 0u);

    map.onEvent(Evt::ResourceLoaded, nullptr, loadedParams("zones/one.amf", bytes));
    EXPECT_TRUE(early->zoneGrid.ready);
    EXPECT_EQ(early->cell[0], 1);
    EXPECT_EQ(early->cell[1], 1);

    auto late = serverBot(map, 2, 10);
    ASSERT_TRUE(late);
    EXPECT_TRUE(late->zoneGrid.ready);
    auto lost = serverBot(map, 3, 11);
    ASSERT_TRUE(lost);
    EXPECT_FALSE(lost->zoneGrid.ready);
    // A bot of another location with another zone file is not added.
    EXPECT_FALSE(serverBot(map, 4, 12));
    EXPECT_EQ(map.zoneCache.size(), 1u);
}
