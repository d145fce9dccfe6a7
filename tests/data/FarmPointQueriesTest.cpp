#include <gtest/gtest.h>

#include "data/BotTpl.h"
#include "data/DataTestSupport.h"
#include "data/Farm.h"
#include "data/FarmBot.h"
#include "data/FarmPoint.h"
#include "data/FarmPointQueries.h"
#include "data/FarmResource.h"
#include "data/FarmTool.h"
#include "data/ItemData.h"
#include "data/ItemTpl.h"
#include "data/World.h"

using datatest::i;
using datatest::object;

// Farms 1 (tools of farm 5, resources of farm 6), 2 (code of "clanWar", its
// own tools and resources), 3 (lighthouse), 4 (sidians) and 5 (plain); templates 100..;
// resources, tools and bots over them.
class FarmPoints : public ::testing::Test {
protected:
    void SetUp() override
    {
        World& w = World::instance();
        w.setEnum({{"farm", {{"clanWar", 10}, {"lighthouse", 11}, {"sidians", 12}}}});
        AmfLongMap<Farm> farms;
        farms[1] = readFarm(object({{"id", i(1)}, {"toolFarmId", i(5)}, {"resourceFarmId", i(6)}}));
        farms[2] = readFarm(object({{"id", i(2)}, {"code", i(10)}}));
        farms[3] = readFarm(object({{"id", i(3)}, {"code", i(11)}}));
        farms[4] = readFarm(object({{"id", i(4)}, {"code", i(12)}, {"farmBots", true}}));
        farms[5] = readFarm(object({{"id", i(5)}}));
        w.setFarms(farms);

        AmfLongMap<ItemTpl> tpls;
        auto tpl = [&](int32_t id, int32_t quality, const char* title) {
            tpls[id] = readItemTpl(object({{"id", i(id)}, {"quality", i(quality)}, {"title", title}}));
        };
        tpl(100, 2, "Herb");
        tpl(101, 1, "Root");
        tpl(102, 2, "Herb");
        tpl(103, 3, "Ore");
        tpl(200, 0, "Sickle");
        tpl(201, 0, "Axe");
        w.setItemTpls(tpls);

        AmfLongMap<FarmResource> res;
        auto resource = [&](int32_t id, int32_t farm, int32_t tplId, int32_t type) {
            res[id] = readFarmResource(
                object({{"id", i(id)}, {"farmId", i(farm)}, {"itemTplId", i(tplId)}, {"farmPointTypeId", i(type)}}));
        };
        resource(1, 6, 100, 0);  // every point of farm 6
        resource(2, 6, 101, 7);  // points of type 7 only
        resource(3, 6, 102, 0);  // same quality and title as resource 1
        resource(4, 2, 103, 0);
        resource(5, 2, 999, 0);  // template missing
        resource(6, 9, 101, 0);
        w.setFarmResources(res);

        AmfLongMap<FarmTool> tools;
        auto tool = [&](int32_t id, int32_t farm, int32_t tplId) {
            tools[id] = readFarmTool(object({{"id", i(id)}, {"farmId", i(farm)}, {"itemTplId", i(tplId)}}));
        };
        tool(1, 5, 200);
        tool(2, 2, 201);
        tool(3, 9, 201);  // same template, higher id, another farm: decides
        w.setFarmTools(tools);

        AmfLongMap<FarmBot> bots;
        auto bot = [&](int32_t id, int32_t tplId, int32_t quality, bool noHunter, int32_t farm) {
            bots[id] = readFarmBot(object({{"id", i(id)},
                                           {"farmId", i(farm)},
                                           {"botTplId", i(tplId)},
                                           {"quality", i(quality)},
                                           {"farmPointTypeId", i(0)},
                                           {"noHunter", noHunter}}));
        };
        bot(1, 50, 2, false, 4);
        bot(2, 51, 1, false, 4);
        bot(3, 52, 1, true, 4);   // hunter-only
        bot(4, 53, 0, false, 4);  // not in the area
        bot(5, 54, 0, false, 4);  // no template
        w.setFarmBots(bots);
        w.setAreaBotsIndex({{30, {50, 51, 52, 54}}});

        AmfLongMap<BotTpl> botTpls;
        botTpls[50] = readBotTpl(object({{"id", i(50)}, {"title", "Wolf"}, {"level", i(12)}}));
        botTpls[51] = readBotTpl(object({{"id", i(51)}, {"title", "Bear"}, {"level", i(3)}}));
        botTpls[52] = readBotTpl(object({{"id", i(52)}, {"title", "Boar"}}));
        botTpls[53] = readBotTpl(object({{"id", i(53)}, {"title", "Elk"}}));
        w.setBotTpls(botTpls);
    }

    void TearDown() override
    {
        World& w = World::instance();
        w.setEnum({});
        w.setFarms({});
        w.setItemTpls({});
        w.setFarmResources({});
        w.setFarmTools({});
        w.setFarmBots({});
        w.setAreaBotsIndex({});
        w.setBotTpls({});
    }

    static FarmPoint point(int32_t farm, int32_t type, int32_t resourceId, int32_t area = 30)
    {
        return readFarmPoint(object(
            {{"farmId", i(farm)}, {"farmPointTypeId", i(type)}, {"resourceId", i(resourceId)}, {"areaId", i(area)}}));
    }

    static ItemData item(int32_t tplId) { return readItemData(object({{"id", "t"}, {"itemTplId", i(tplId)}})); }
};

TEST_F(FarmPoints, KindsByFarmCode)
{
    struct Case {
        int32_t farm;
        bool clanWar, lighthouse, sidians;
    };
    const Case cases[] = {
        {1, false, false, false}, {2, true, false, false}, {3, false, true, false}, {4, false, false, true},
        // A farm the table lacks is of no kind, even against a missing constant.
        {77, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isClanWarFarmPoint(point(c.farm, 0, 0)), c.clanWar) << c.farm;
        EXPECT_EQ(isLighthouseFarmPoint(point(c.farm, 0, 0)), c.lighthouse) << c.farm;
        EXPECT_EQ(isSidiansFarmPoint(point(c.farm, 0, 0)), c.sidians) << c.farm;
    }
    World::instance().setEnum({});
    EXPECT_FALSE(isClanWarFarmPoint(point(77, 0, 0)));
}

TEST_F(FarmPoints, ToolTest)
{
    const ItemData sickle = item(200);
    const ItemData axe = item(201);
    const ItemData unknown = item(999);
    struct Case {
        const char* what;
        const ItemData* tool;
        int32_t farm;
        bool result;
    };
    const Case cases[] = {
        {"no tool", nullptr, 1, false},
        {"tool farm of the point's farm", &sickle, 1, true},
        {"toolFarmId 0: the point's own farm", &sickle, 5, true},
        {"the higher tool id decides", &axe, 2, false},
        {"tool without a template", &unknown, 1, false},
        {"farm missing: no tool fits", &axe, 9, false},
        {"no tool row for the template", &sickle, 2, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hasToolForFarmPoint(point(c.farm, 0, 0), c.tool), c.result) << c.what;
}

TEST_F(FarmPoints, Resources)
{
    struct Case {
        const char* what;
        FarmPoint p;
        FarmPointLabels labels;
    };
    const Case cases[] = {
        {"resource farm, any type; equal pairs once", point(1, 3, 0), {{2, "Herb"}}},
        {"resource farm, type 7", point(1, 7, 0), {{1, "Root"}, {2, "Herb"}}},
        {"clan war point ignores resourceId; missing template skipped", point(2, 0, 2), {{3, "Ore"}}},
        {"one resource by id", point(1, 3, 2), {{1, "Root"}}},
        {"resource id the table lacks", point(1, 3, 77), {}},
        {"farm missing: nothing from it", point(9, 0, 0), {}},
        {"farm missing, one resource by id", point(9, 3, 2), {{1, "Root"}}},
    };
    for (const Case& c : cases) {
        FarmPointLabels labels;
        collectFarmPointResources(c.p, labels);
        EXPECT_EQ(labels, c.labels) << c.what;
    }
}

TEST_F(FarmPoints, Bots)
{
    FarmPointLabels labels{{1, "Bear [3]"}};
    collectFarmPointBots(point(4, 0, 0), labels);
    EXPECT_EQ(labels, (FarmPointLabels{{1, "Bear [3]"}, {2, "Wolf [12]"}}));

    std::vector<FarmBot> bots;
    World::instance().getFarmBotsOfFarmPoint(point(4, 0, 0), bots);
    std::vector<int32_t> ids;
    for (const FarmBot& b : bots)
        ids.push_back(b.id());
    EXPECT_EQ(ids, (std::vector<int32_t>{5, 2, 1}));

    FarmPointLabels none;
    collectFarmPointBots(point(4, 0, 0, 31), none);
    EXPECT_TRUE(none.empty());
}
