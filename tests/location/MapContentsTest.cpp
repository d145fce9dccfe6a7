#include "location/AreaMap.h"

#include "core/Model.h"
#include "data/AreaBotInfo.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "location/GUIAreaButton.h"
#include "location/LocationTestData.h"
#include "location/objects/BotObject2.h"
#include "location/objects/RazmapObject2.h"
#include "location/objects/StatueObject.h"
#include "location/objects/SwfObject2.h"
#include "network/VeskuServer.h"
#include "player/UserVO.h"
#include "protocol/StatueData.h"

#include <gtest/gtest.h>

using location_test::object;
using location_test::table;

namespace {

constexpr int32_t kInFight = 2;
constexpr int32_t kTalk = 3;
constexpr int32_t kOther = 4;

class MapContentsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        World& w = World::instance();
        w.deleteUser();
        w.getUser().areaId = 1;
        AmfMap<AmfMap<int32_t>> enums;
        enums["questStatus"]["inFight"] = kInFight;
        enums["questStatus"]["availableTalk"] = kTalk;
        enums["questStatus"]["completed"] = kOther;
        w.setEnum(std::move(enums));
        w.setAreas(table<Area>({{{"id", 1}, {"zones", "zones/one.amf"}}, {{"id", 2}, {"zones", "zones/two.amf"}}}));
        w.setBotTpls(table<BotTpl>({{{"id", 5}, {"title", "Wolf"}, {"level", 3}},
                                    {{"id", 6}, {"title", "Bear"}, {"level", 4}}}));
        w.setAreaObjects(table<AreaObject>({{{"id", 3}, {"swf", "swf/objects/house.swf"}}}));
        w.setAreaLinks(table<AreaLink>({
            {{"id", 1}, {"fromId", 1}, {"toId", 2}, {"title", "Gate"}, {"order", 1},
             {"clientData", "{type:bot, src:5, zone:a}{type:swf, src:3, x:10, y:20}"}},
            {{"id", 2}, {"fromId", 1}, {"title", "Ruin"}, {"clientData", "{type:map, src:2, status:attack}"}},
            {{"id", 3}, {"fromId", 1}, {"title", "Road"}, {"areaObjBtnTitle", "Go"}, {"order", 5},
             {"clientData", "{type:button, x:100, y:50, title:1, buttonType:RedMini}{type:swf, src:3}"}},
            {{"id", 4}, {"fromId", 1}, {"title", "Odd"}, {"clientData", "{type:teapot, src:1}"}},
            {{"id", 5}, {"fromId", 1}, {"title", "Empty"}},
        }));
        w.setAreaBots(table<AreaBot>({{{"id", 10}, {"areaId", 1}, {"botTplId", 5}, {"zone", "a"}},
                                      {{"id", 11}, {"areaId", 2}, {"botTplId", 6}, {"zone", "a"}}}));
        w.setStatues(table<Statue>({{{"id", 40}, {"underConstruction", 3600.0}}}));
        w.setStatueViews(table<StatueView>({{{"id", 41}, {"statueId", 40}, {"clientData", "{src:3, x:5}"}},
                                            {{"id", 42}, {"statueId", 40}, {"underConstruction", true},
                                             {"clientData", "{src:3, x:7}"}}}));
        w.setTaskGoals(table<TaskGoal>({{{"id", 70}, {"areaId", 1}}, {{"id", 71}, {"areaId", 2}}}));
        map->resetLocation(1);
    }
    void TearDown() override
    {
        World& w = World::instance();
        w.deleteUser();
        w.setEnum({});
        w.setAreas({});
        w.setBotTpls({});
        w.setAreaObjects({});
        w.setAreaLinks({});
        w.setAreaBots({});
        w.setStatues({});
        w.setStatueViews({});
        w.setTaskGoals({});
        VeskuServer::instance().serverTime = 0.0;
    }

    template <class T>
    std::vector<T*> objectsOf(const AreaMap::ObjectList& list)
    {
        std::vector<T*> out;
        for (const auto& o : list)
            if (auto* t = dynamic_cast<T*>(o.get()))
                out.push_back(t);
        return out;
    }
    void areaBots(std::initializer_list<std::tuple<int32_t, int32_t, const char*>> entries)
    {
        AmfLongMap<AreaBotInfo> infos;
        for (const auto& e : entries) {
            AreaBotInfo info;
            info.setId(std::get<0>(e));
            info.setAreaBotId(std::get<1>(e));
            info.setFightId(std::get<2>(e));
            infos[std::get<0>(e)] = info;
        }
        EventParams params;
        params["bots"] = infos;
        map->onEvent(Evt::AreaBots, nullptr, params);
    }

    std::shared_ptr<AreaMap> map = AreaMap::create();
};

} // namespace

TEST_F(MapContentsTest, LinkBlocksMakeTheirObjects)
{
    map->updateLinkObjects({{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {99, 0}});
    ASSERT_EQ(map->bots.size(), 1u);
    ASSERT_EQ(map->swfObjects.size(), 2u);
    ASSERT_EQ(map->razmapObjects.size(), 1u);
    ASSERT_EQ(map->buttons.size(), 1u);
    EXPECT_TRUE(map->objectsReady);
    EXPECT_TRUE(map->activationPending);
    // Higher order first.
    EXPECT_EQ(map->swfObjects.front()->linkId, 3);
    EXPECT_EQ(map->swfObjects.back()->linkId, 1);
    EXPECT_EQ(map->bots.front()->linkId, 1);
    auto* swf = objectsOf<SwfObject2>(map->swfObjects).back();
    EXPECT_EQ(swf->areaObjectId, 3);
    EXPECT_EQ(swf->getPosition(), cocos2d::CCPoint(10, -20));
    auto* razmap = objectsOf<RazmapObject2>(map->razmapObjects).front();
    EXPECT_EQ(razmap->objectNumber, 2);
    EXPECT_EQ(razmap->actionIcon, "attack");
    auto* button = objectsOf<GUIAreaButton>(map->buttons).front();
    EXPECT_EQ(button->getPosition(), cocos2d::CCPoint(100, -50));
    // The link's bot asks for its location's zone file, already requested.
    EXPECT_EQ(objectsOf<BotObject2>(map->bots).front()->zones, "zones/one.amf");
    EXPECT_EQ(map->zoneCache.size(), 1u);
}

TEST_F(MapContentsTest, LinkDiffsKeepRemoveAndReapply)
{
    map->updateLinkObjects({{1, 0}, {2, 0}, {3, 0}});
    map->updateLinkObjects({{1, 0}, {2, 0}, {3, 0}});
    EXPECT_EQ(map->bots.size(), 1u);
    EXPECT_EQ(map->swfObjects.size(), 2u);
    map->updateLinkObjects({{1, kInFight}, {2, 0}});
    auto* bot = objectsOf<BotObject2>(map->bots).front();
    EXPECT_EQ(bot->fightId, std::to_string(kInFight));
    auto* swf = objectsOf<SwfObject2>(map->swfObjects).back();
    EXPECT_EQ(swf->fightText, std::to_string(kInFight));
    // Link 3's objects leave at the next update.
    EXPECT_EQ(map->buttons.size(), 1u);
    map->clientUpdate(0.0f);
    EXPECT_TRUE(map->buttons.empty());
    EXPECT_EQ(map->swfObjects.size(), 1u);
    map->updateLinkObjects({{1, 0}, {2, 0}});
    EXPECT_TRUE(bot->fightId.empty());
    EXPECT_TRUE(swf->fightText.empty());
    map->updateLinkObjects({{1, kTalk}, {2, 0}});
    EXPECT_EQ(swf->questIcon, "talk");
    map->updateLinkObjects({{1, kOther}, {2, 0}});
    EXPECT_TRUE(swf->questIcon.empty());
}

TEST_F(MapContentsTest, ServerBotsAreFoundByIdAndLocation)
{
    map->updateLinkObjects({});
    areaBots({{100, 10, ""}, {101, 999, ""}, {102, 11, ""}});
    ASSERT_EQ(map->bots.size(), 1u);
    auto bot = map->findBot(100, 1);
    ASSERT_TRUE(bot);
    EXPECT_EQ(bot->botTplId, 5);
    EXPECT_EQ(bot->level, 3);
    EXPECT_TRUE(map->activationPending);
    areaBots({{100, 10, "f7"}});
    EXPECT_EQ(map->bots.size(), 1u);
    EXPECT_EQ(bot->fightId, "f7");

    EventParams dead;
    dead["areaId"] = int32_t(1);
    dead["ids"] = std::vector<int32_t>{555};
    map->onEvent(Evt::AreaBotsDead, nullptr, dead);
    map->clientUpdate(0.0f);
    EXPECT_EQ(map->bots.size(), 1u);
    dead["ids"] = std::vector<int32_t>{100};
    map->onEvent(Evt::AreaBotsDead, nullptr, dead);
    EXPECT_EQ(map->bots.size(), 1u);
    map->clientUpdate(0.0f);
    EXPECT_TRUE(map->bots.empty());
}

TEST_F(MapContentsTest, MalformedEventsAreIgnored)
{
    EventParams wrong;
    wrong["bots"] = std::string("no");
    map->onEvent(Evt::AreaBots, nullptr, wrong);
    map->onEvent(Evt::AreaBots, nullptr, EventParams());
    wrong["statues"] = int32_t(4);
    map->onEvent(Evt::Statues, nullptr, wrong);
    map->onEvent(Evt::AreaBotsDead, nullptr, wrong);
    EXPECT_TRUE(map->bots.empty());
    EXPECT_TRUE(map->swfObjects.empty());

    // Thousands of entries with unknown templates: all skipped.
    AmfLongMap<AreaBotInfo> infos;
    for (int32_t i = 0; i < 5000; ++i) {
        AreaBotInfo info;
        info.setId(i);
        info.setAreaBotId(100000 + i);
        infos[i] = info;
    }
    EventParams many;
    many["bots"] = infos;
    map->onEvent(Evt::AreaBots, nullptr, many);
    EXPECT_TRUE(map->bots.empty());
}

TEST_F(MapContentsTest, StatuesTakeTheirViewAndCountDown)
{
    VeskuServer::instance().serverTime = 10000.0;
    StatueData building;
    building.set<StatueData::Field::createTime>(9900.0);
    building.set<StatueData::Field::viewId>(41);
    AmfLongMap<AmfLongMap<StatueData>> statues;
    statues[1][1] = building;
    statues[2]; // no holders: no statue
    EventParams params;
    params["statues"] = statues;
    map->onEvent(Evt::Statues, nullptr, params);
    ASSERT_EQ(map->swfObjects.size(), 1u);
    auto* statue = objectsOf<StatueObject>(map->swfObjects).front();
    EXPECT_EQ(statue->getPosition().x, 7.0f);
    EXPECT_EQ(statue->constructionCountdown.secondsShown, 3500);
    VeskuServer::instance().serverTime = 13501.0;
    map->clientUpdate(0.0f);
    EXPECT_EQ(statue->getPosition().x, 5.0f);

    // An update for the same statue replaces its data; another statue's is
    // ignored.
    StatueData other;
    other.set<StatueData::Field::viewId>(99);
    AmfLongMap<StatueData> foreign;
    foreign[1] = other;
    EventParams update;
    update["data"] = foreign;
    statue->onEvent(Evt::StatueUpdated, nullptr, update);
    EXPECT_EQ(statue->statueDatas.begin()->second.viewId(), 41);
}

TEST_F(MapContentsTest, QuestGoalMarksBotsHereAndLinksAnywhere)
{
    map->updateLinkObjects({{1, 0}, {2, 0}, {3, 0}});
    areaBots({{100, 10, ""}});
    GoalVO goal;
    goal.id = 70;
    TargetObjectVO botTarget;
    botTarget.setId(5);
    botTarget.setStatus("attack");
    botTarget.setIconY(12.0f);
    goal.bots.push_back(botTarget);
    TargetObjectVO linkTarget;
    linkTarget.setId(2);
    linkTarget.setStatus("talk");
    goal.areaLinks.push_back(linkTarget);
    map->setQuestGoal(goal);
    for (auto* bot : objectsOf<BotObject2>(map->bots)) {
        EXPECT_EQ(bot->targetIcon, "attack");
        EXPECT_TRUE(bot->targeted);
        EXPECT_EQ(bot->targetIconOffset[1], -12.0f);
    }
    EXPECT_EQ(map->razmapObjects.front()->targetIcon, "talk");

    goal.id = 71;
    map->setQuestGoal(goal);
    for (auto* bot : objectsOf<BotObject2>(map->bots))
        EXPECT_TRUE(bot->targetIcon.empty());
    EXPECT_EQ(map->razmapObjects.front()->targetIcon, "talk");
    // A new bot takes the goal's icon as it arrives.
    goal.id = 70;
    map->setQuestGoal(goal);
    areaBots({{101, 10, ""}});
    EXPECT_EQ(map->findBot(101, 1)->targetIcon, "attack");
}

TEST_F(MapContentsTest, HostileClientDataReadsNeutrally)
{
    struct Case {
        const char* clientData;
        size_t bots, swfs, buttons;
    };
    const Case cases[] = {
        {"{type:bot, src:5, zone:a", 1, 0, 0},
        {"{type:swf, src:abc, x:zz, y:99999999999999999999}", 0, 1, 0},
        {"{type:button, x:, y:-, title:yes, buttonType:}", 0, 0, 1},
        {"{type:bot}{type:}{type:swf", 0, 1, 0},
        {"{{{{}}}}", 0, 0, 0},
        {"{type:bot, src:5, scale:1e999, mirror:-9999999999, sector:zz, level:notanumber}", 1, 0, 0},
    };
    int32_t id = 200;
    for (const Case& c : cases) {
        World& w = World::instance();
        auto links = w.getAreaLinks();
        links[id] = AreaLink::fromAmf(object({{"id", id}, {"fromId", 1}, {"clientData", c.clientData}}));
        w.setAreaLinks(std::move(links));
        auto fresh = AreaMap::create();
        fresh->updateLinkObjects({{id, 0}});
        EXPECT_EQ(fresh->bots.size(), c.bots) << c.clientData;
        EXPECT_EQ(fresh->swfObjects.size(), c.swfs) << c.clientData;
        EXPECT_EQ(fresh->buttons.size(), c.buttons) << c.clientData;
        ++id;
    }
}
