// Profession ranks, farm point counts per world map switch and the goal
// target finder, over small static tables.

#include "core/Amf.h"
#include "core/Model.h"
#include "data/Area.h"
#include "data/AreaLink.h"
#include "data/Farm.h"
#include "data/FarmPoint.h"
#include "data/FarmPointType.h"
#include "data/FarmResource.h"
#include "data/FarmSeed.h"
#include "data/HeroFarmPoint.h"
#include "data/ItemTpl.h"
#include "data/Prof.h"
#include "data/Reputation.h"
#include "data/ReputationRanks.h"
#include "data/SeaportSettings.h"
#include "data/Settings.h"
#include "data/World.h"
#include "player/GoalTargetFinder.h"
#include "player/GoalVO.h"
#include "player/UserFarmPointVO.h"
#include "player/UserVO.h"
#include "player/WorldMapRequests.h"

#include "player/ModelRecorder.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace farmrankstest {

using core::Amf;
using playertest::object;
using playertest::table;

Amf point(int32_t id, int32_t area, int32_t farm, int32_t type, int32_t resource = 0, int32_t concurrent = 0)
{
    return object({{"id", Amf(id)}, {"areaId", Amf(area)}, {"farmId", Amf(farm)}, {"farmPointTypeId", Amf(type)},
                   {"resourceId", Amf(resource)}, {"concurrent", Amf(concurrent)}});
}

class FarmRanks : public ::testing::Test {
protected:
    void SetUp() override
    {
        World& w = World::instance();
        w.deleteUser();
        w.setReputations(table<Reputation>({object({{"id", Amf(1)}, {"attr", Amf("herbs")}})}));
        AmfLongMap<ReputationRank> ranks;
        for (const auto& r : {std::make_pair(21, 0), std::make_pair(22, 100), std::make_pair(23, 300)}) {
            ranks[r.first] = ReputationRank::fromAmf(object({{"id", Amf(r.first)}, {"attrValue", Amf(r.second)},
                                                             {"quality", Amf(r.first - 20)},
                                                             {"reputationId", Amf(1)}}));
        }
        w.setReputationRanks(ReputationRanks::fromRanks(ranks));
        w.setProfs(table<Prof>({object({{"id", Amf(5)}, {"reputationId", Amf(1)}, {"maxActivePointsFarmId", Amf(10)}})}));
        AmfMap<AmfMap<int32_t>> enums;
        enums["farm"]["farmer"] = 9;
        enums["farmPointState"]["grow"] = 1;
        enums["farmPointState"]["ready"] = 2;
        w.setEnum(std::move(enums));
        w.setFarms(table<Farm>({
            object({{"id", Amf(10)}, {"profId", Amf(5)}, {"maxActivePointsCnt", Amf(2)}}),
            object({{"id", Amf(12)}, {"profId", Amf(5)}, {"farmBots", Amf(true)}}),
        }));
        w.setFarmPointTypes(table<FarmPointType>({object({{"id", Amf(3)}, {"quality", Amf(2)}})}));
        w.setFarmResources(table<FarmResource>({object(
            {{"id", Amf(7)}, {"quality", Amf(3)}, {"itemTplId", Amf(70)}, {"farmPointTypeId", Amf(3)}})}));
        w.setFarmSeeds(table<FarmSeed>({
            object({{"id", Amf(80)}, {"farmId", Amf(12)}, {"farmPointTypeId", Amf(4)}}),
            object({{"id", Amf(81)}, {"farmId", Amf(10)}, {"farmPointTypeId", Amf(5)}}),
        }));
        w.setItemTpls(table<ItemTpl>({object({{"id", Amf(70)}})}));
        // Areas 1 and 2 and 4 on the main map 100, 3 on the sea map 200.
        w.setAreas(table<Area>({object({{"id", Amf(1)}, {"mapId", Amf(100)}}),
                                object({{"id", Amf(2)}, {"mapId", Amf(100)}}),
                                object({{"id", Amf(3)}, {"mapId", Amf(200)}}),
                                object({{"id", Amf(4)}, {"mapId", Amf(100)}})}));
        // Routes from area 1: to 2 and 4 one link, to 3 two; 7 is cut off.
        w.setAreaLinks(table<AreaLink>({
            object({{"id", Amf(1)}, {"fromId", Amf(1)}, {"toId", Amf(2)}, {"agilAmount", Amf(1)}, {"cost", Amf(1)}}),
            object({{"id", Amf(2)}, {"fromId", Amf(2)}, {"toId", Amf(3)}, {"agilAmount", Amf(1)}, {"cost", Amf(1)}}),
            object({{"id", Amf(3)}, {"fromId", Amf(1)}, {"toId", Amf(4)}, {"agilAmount", Amf(1)}, {"cost", Amf(1)}}),
        }));
        w.setFarmPoints(table<FarmPoint>({
            point(40, 1, 10, 3, 7), point(41, 1, 10, 6), point(42, 3, 10, 6), point(43, 3, 10, 6),
            point(44, 9, 10, 6), point(45, 1, 10, 6), point(46, 1, 10, 6), point(47, 1, 10, 6),
            point(48, 3, 10, 6), point(49, 3, 10, 6),
            // The finder's points.
            point(60, 3, 10, 3, 7), point(61, 2, 10, 3, 7), point(62, 5, 10, 3, 7, 1), point(63, 4, 12, 4),
            point(64, 2, 12, 4), point(65, 4, 10, 5),
        }));
        core::Amf settings = Amf::makeArray();
        settings["mainMapId"] = 100;
        w.setSettings(Settings::fromAmf(settings));
        w.setSeaportSettings(SeaportSettings::fromAmf(object({{"mapId", Amf(200)}})));
        user().areaId = 1;
    }
    void TearDown() override
    {
        World& w = World::instance();
        w.deleteUser();
        w.setReputations({});
        w.setReputationRanks({});
        w.setProfs({});
        w.setEnum({});
        w.setFarms({});
        w.setFarmPointTypes({});
        w.setFarmResources({});
        w.setFarmSeeds({});
        w.setItemTpls({});
        w.setAreas({});
        w.setAreaLinks({});
        w.setFarmPoints({});
        w.setSettings({});
        w.setSeaportSettings({});
        WorldMapRequests::setSwitchSource(nullptr);
        Model::instance()->dispatchQueuedEvents();
    }

    static UserVO& user() { return World::instance().getUser(); }

    static const FarmPoint* row(int32_t id) { return &World::instance().getFarmPoints().at(id); }

    static std::shared_ptr<UserFarmPointVO> farmPoint(int32_t id, std::initializer_list<std::pair<const char*, Amf>> m)
    {
        return std::make_shared<UserFarmPointVO>(readHeroFarmPoint(object(m)), id);
    }
};

TEST_F(FarmRanks, ProfessionRankAndShortfalls)
{
    const Farm* farm = &World::instance().getFarms().at(10);
    struct Case {
        double points;
        int32_t rank;
        int32_t shortfall;   // the point's type needs quality 2 (100 points)
        int32_t toResource;  // its resource needs quality 3 (300 points)
    };
    const std::vector<Case> cases = {
        {-5, -1, 105, 305}, {0, 1, 100, 300}, {150, 2, 0, 150}, {300, 3, 0, 0}, {400, 3, 0, -100},
        // Beyond the 32-bit range the rank reads as below every rank.
        {1e12, -1, 0, std::numeric_limits<int32_t>::min()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        user().attrs["herbs"] = c.points;
        EXPECT_EQ(user().getProfessionRank(farm), c.rank);
        EXPECT_EQ(user().hasFarmPointProfessionLevel(row(40)), c.shortfall);
        EXPECT_EQ(user().getPointsToResourceRank(row(40)), c.toResource);
    }
    // Missing rows answer neutrally.
    EXPECT_EQ(user().getProfessionRank(nullptr), -1);
    EXPECT_EQ(user().hasFarmPointProfessionLevel(nullptr), 0);
    EXPECT_EQ(user().hasFarmPointProfessionLevel(row(65)), 0);
    EXPECT_EQ(user().getPointsToResourceRank(row(41)), 0);
}

TEST_F(FarmRanks, CanAddFarmPoint)
{
    user().farmPoints[40] = farmPoint(40, {{"state", Amf(2)}});
    user().farmPoints[41] = farmPoint(41, {});
    EXPECT_FALSE(user().canAddFarmPoint());
    user().activeFarmProf = 5;
    EXPECT_TRUE(user().canAddFarmPoint());
    user().farmPoints[41] = farmPoint(41, {{"netItemId", Amf("n")}});
    EXPECT_FALSE(user().canAddFarmPoint());
    user().activeFarmProf = 6;
    EXPECT_FALSE(user().canAddFarmPoint());
}

TEST_F(FarmRanks, MapCountsPerSwitch)
{
    UserVO& u = user();
    u.farmPoints[40] = farmPoint(40, {{"state", Amf(2)}});
    u.farmPoints[41] = farmPoint(41, {{"fightId", Amf("f")}});
    u.farmPoints[44] = farmPoint(44, {{"state", Amf(2)}});
    u.farmPoints[49] = farmPoint(49, {{"state", Amf(2)}});
    // Main map: 45 through its ready clan point (counted once), 46 fought,
    // 47 a ready clan point of no area entry.
    u.clan.areaFarmPoints[45] = farmPoint(45, {});
    u.clan.farmPoints[45] = farmPoint(45, {{"state", Amf(2)}});
    u.clan.areaFarmPoints[46] = farmPoint(46, {{"fightId", Amf("f")}});
    u.clan.farmPoints[47] = farmPoint(47, {{"state", Amf(2)}});
    // Sea map: 42 ready in the clan's points, 43 fought with a team, 48
    // fought without one.
    u.clan.areaFarmPoints[42] = farmPoint(42, {});
    u.clan.farmPoints[42] = farmPoint(42, {{"state", Amf(2)}});
    u.clan.areaFarmPoints[43] = farmPoint(43, {{"fightId", Amf("f")}, {"teamDefender", Amf(1)}});
    u.clan.areaFarmPoints[48] = farmPoint(48, {{"fightId", Amf("f")}});
    struct Case {
        std::set<std::string> on;
        int32_t mainMap;
        int32_t seaMap;
    };
    const std::vector<Case> cases = {
        {{}, 0, 0},
        {{"proffs"}, 2, 1},
        {{"clan"}, 3, 0},
        {{"proffs", "clan"}, 5, 1},
        {{"naviFarm"}, 0, 1},
        {{"naviClanFarm"}, 0, 1},
        {{"naviPretenderFarm"}, 0, 1},
        {{"proffs", "clan", "naviFarm", "naviClanFarm", "naviPretenderFarm"}, 5, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.on.size());
        WorldMapRequests::setSwitchSource([&](const std::string& name) { return c.on.count(name) != 0; });
        EXPECT_EQ(u.getFilteredActiveFarmPoints(100), c.mainMap);
        EXPECT_EQ(u.getFilteredActiveFarmPoints(200), c.seaMap);
        EXPECT_EQ(u.getFilteredActiveFarmPoints(300), 0);
    }
    // Without the world map every switch is off.
    WorldMapRequests::setSwitchSource(nullptr);
    EXPECT_EQ(u.getFilteredActiveFarmPoints(100), 0);
}

TEST_F(FarmRanks, GoalTargetFinder)
{
    struct Case {
        const char* what;
        std::vector<int32_t> products;
        std::vector<int32_t> seeds;
        int32_t area;
        int32_t playerArea;
        int32_t found; // 0: none
    };
    const std::vector<Case> cases = {
        {"no farm targets", {}, {}, 1, 1, 0},
        {"the shortest route", {70}, {}, 8, 1, 61},
        {"a point in the location beats a shorter route", {70}, {}, 3, 1, 60},
        {"a concurrent point only when all are", {70}, {}, 5, 1, 61},
        {"no route never counts", {70}, {}, 8, 7, 0},
        {"an unknown item template", {71}, {}, 3, 1, 0},
        {"a seed farm with bots but none at the point", {}, {80}, 8, 1, 0},
        {"a seed point", {}, {81}, 8, 1, 65},
        // Several targets: the location's point of the first holds.
        {"a match in the location ends the search", {70}, {81}, 3, 1, 60},
        {"an equal route of a later target does not replace", {70}, {81}, 8, 1, 61},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        user().areaId = c.playerArea;
        GoalVO goal;
        for (int32_t src : c.products) {
            TargetObjectVO target;
            target.setSrc(src);
            goal.farmTplIds.push_back(target);
        }
        for (int32_t src : c.seeds) {
            TargetObjectVO target;
            target.setSrc(src);
            goal.farmSeeds.push_back(target);
        }
        const FarmPoint* found = findGoalTargetInArea(goal, c.area);
        EXPECT_EQ(found ? found->id() : 0, c.found);
    }
}

} // namespace farmrankstest
