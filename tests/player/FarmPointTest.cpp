#include "core/Amf.h"
#include "core/Model.h"
#include "core/Updater.h"
#include "data/Farm.h"
#include "data/FarmPoint.h"
#include "data/HeroFarmPoint.h"
#include "data/ItemTpl.h"
#include "data/World.h"
#include "network/VeskuServer.h"
#include "player/UserFarmPointVO.h"

#include "player/ModelRecorder.h"

#include <gtest/gtest.h>

namespace farmpointtest {

using core::Amf;
using playertest::object;

// Farm 1 waters, farm 2 does not, farm 3 is the Sidians'; points 11, 12, 13
// on them. States: 1 ready, 2 grow, 3 dead, 4 empty.
class FarmPoints : public ::testing::Test {
protected:
    void SetUp() override
    {
        World& w = World::instance();
        w.setEnum({{"farmPointState", {{"ready", 1}, {"grow", 2}, {"dead", 3}, {"empty", 4}}}, {"farm", {{"sidians", 30}}}});
        AmfLongMap<Farm> farms;
        farms[1] = readFarm(object({{"id", Amf(1)}, {"watering", Amf(true)}}));
        farms[2] = readFarm(object({{"id", Amf(2)}}));
        farms[3] = readFarm(object({{"id", Amf(3)}, {"code", Amf(30)}}));
        w.setFarms(farms);
        AmfLongMap<FarmPoint> points;
        for (int32_t farm : {1, 2, 3})
            points[10 + farm] = readFarmPoint(object({{"id", Amf(10 + farm)}, {"farmId", Amf(farm)}}));
        w.setFarmPoints(points);
        VeskuServer::instance().serverTime = 100.0;
    }
    void TearDown() override
    {
        World& w = World::instance();
        w.setEnum({});
        w.setFarms({});
        w.setFarmPoints({});
        w.setItemTpls({});
        VeskuServer::instance().serverTime = 0.0;
        Model::instance()->dispatchQueuedEvents();
    }
    static HeroFarmPoint record(std::initializer_list<std::pair<const char*, Amf>> members)
    {
        return readHeroFarmPoint(object(members));
    }
};

TEST_F(FarmPoints, BusyAndNeedsActionPerState)
{
    struct Case {
        const char* what;
        int32_t point;
        HeroFarmPoint data;
        bool busy;
        bool needsAction;
    };
    const Case cases[] = {
        {"net on an empty point", 12, record({{"state", Amf(4)}, {"netItemId", Amf("n")}}), true, false},
        {"ready", 12, record({{"state", Amf(1)}}), true, true},
        {"growing without watering", 12, record({{"state", Amf(2)}}), true, false},
        {"growing, watering due", 11, record({{"state", Amf(2)}, {"wateringTime", Amf(100)}}), true, true},
        {"growing, watered", 11, record({{"state", Amf(2)}, {"watered", Amf(true)}}), true, false},
        {"dead, process over", 12, record({{"state", Amf(3)}, {"processTime", Amf(90)}}), false, true},
        {"dead, process running", 12, record({{"state", Amf(3)}, {"processTime", Amf(110)}}), false, false},
        {"dead Sidians point", 13, record({{"state", Amf(3)}, {"processTime", Amf(90)}}), false, false},
        {"unknown point", 99, record({{"state", Amf(1)}}), false, false},
    };
    for (const Case& c : cases) {
        UserFarmPointVO p(c.data, c.point);
        EXPECT_EQ(p.isActive(), c.busy) << c.what;
        EXPECT_EQ(p.isReady(), c.needsAction) << c.what;
    }
}

TEST_F(FarmPoints, WateringTimerAndOptionalFields)
{
    playertest::ModelRecorder r{Evt::FarmPointUpdated};
    UserFarmPointVO p(record({{"state", Amf(2)}, {"wateringTime", Amf(105)}, {"quantity", Amf(4)},
                              {"teamDefender", Amf(1)}}),
                      11);
    EXPECT_FALSE(p.isReady());
    EXPECT_EQ(p.checkTime, 106.0);
    EXPECT_TRUE(Updater::instance()->hasListener(Evt::Update, &p));
    EventParams tick;
    tick["time"] = 0.016f;
    VeskuServer::instance().serverTime = 106.0; // not yet after checkTime
    Updater::instance()->dispatchEvent(Evt::Update, tick);
    EXPECT_FALSE(p.isReady());
    VeskuServer::instance().serverTime = 106.5;
    Updater::instance()->dispatchEvent(Evt::Update, tick);
    EXPECT_TRUE(p.isReady());
    EXPECT_FALSE(Updater::instance()->hasListener(Evt::Update, &p));
    Model::instance()->dispatchQueuedEvents();
    ASSERT_EQ(r.seen.size(), 1u);
    EXPECT_EQ(getAnyValue<int32_t>(r.seen[0].second, "id", 0), 11);

    p.update(record({{"state", Amf(4)}}));
    EXPECT_EQ(*p.quantity, 4); // kept
    EXPECT_FALSE(p.teamDefender); // cleared
}

TEST_F(FarmPoints, ProductTexts)
{
    AmfLongMap<ItemTpl> tpls;
    tpls[5] = ItemTpl::fromAmf(object({{"id", Amf(5)}, {"title", Amf("Ore")}, {"quality", Amf(2)}}));
    tpls[6] = ItemTpl::fromAmf(object({{"id", Amf(6)}, {"title", Amf("Gem")}, {"quality", Amf(1)}}));
    World::instance().setItemTpls(tpls);
    UserFarmPointVO p(record({{"state", Amf(4)}, {"products", object({{"5", Amf(3)}, {"6", Amf(1)}, {"7", Amf(9)}})}}),
                      12);
    std::set<std::pair<int32_t, std::string>> texts;
    p.getProductTexts(texts);
    const std::set<std::pair<int32_t, std::string>> expected = {{1, "Gem (1 шт.)"}, {2, "Ore (3 шт.)"}};
    EXPECT_EQ(texts, expected);
}

} // namespace farmpointtest
