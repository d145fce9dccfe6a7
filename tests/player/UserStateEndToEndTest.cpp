// The user state fed by the local game server over TCP: a returning player's
// full state with custom data of every key and partial states after it, and
// a fresh account; what the model sends back is read from the server's
// command log.

#include "core/Amf.h"
#include "core/Model.h"
#include "data/ItemTpl.h"
#include "data/Settings.h"
#include "data/Task.h"
#include "data/TaskGoal.h"
#include "data/World.h"
#include "core/AlertRequest.h"
#include "network/VeskuServer.h"
#include "platform/WritableFolder.h"
#include "player/MainWindowRequests.h"
#include "player/UserVO.h"
#include "support/GameSession.h"
#include "support/LocalServerProcess.h"
#include "support/LoopbackTcp.h"
#include "support/TestSupport.h"

#include "player/ModelRecorder.h"
#include "player/RecordingColumn.h"

#include <gtest/gtest.h>

#include <fstream>

namespace userstateendtoendtest {

using core::Amf;
using playertest::object;

class UserStateEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        World& world = World::instance();
        world.setSettings(readSettings(object({{"levelCap", Amf(60)}, {"globalStoreNpc", Amf(77)},
                                               {"forceLinkedItemTpls", object({{"5", Amf(1)}, {"6", Amf(1)}})}})));
        world.setItemTpls({{5, ItemTpl::fromAmf(object({{"id", Amf(5)}}))},
                           {6, ItemTpl::fromAmf(object({{"id", Amf(6)}}))}});
        world.setTasks({{40, readTask(object({{"id", Amf(40)}, {"queueId", Amf(3)}}))},
                        {41, readTask(object({{"id", Amf(41)}}))}});
        world.setTaskGoals({{400, readTaskGoal(object({{"id", Amf(400)}, {"taskId", Amf(40)}}))}});
    }
    void TearDown() override
    {
        MainWindowRequests::clearHandlers();
        testsupport::resetGameSession();
        World& world = World::instance();
        world.setSettings({});
        world.setItemTpls({});
        world.setTasks({});
        world.setTaskGoals({});
        Model::instance()->dispatchQueuedEvents();
    }

    // The decoded "val" of every "storeCustomData" in the command log, and
    // the number of "finishTask" commands.
    void readCommandLog(std::vector<Amf>& stored, int& finishTasks) const
    {
        stored.clear();
        finishTasks = 0;
        std::ifstream log(dir.file("commands.log"));
        for (std::string line; std::getline(log, line);) {
            if (line.rfind("finishTask ", 0) == 0)
                ++finishTasks;
            if (line.rfind("storeCustomData ", 0) != 0)
                continue;
            const std::string marker = "\"val\":\"";
            const size_t start = line.find(marker);
            const size_t end = start == std::string::npos ? start : line.find('"', start + marker.size());
            if (end == std::string::npos)
                continue;
            Amf value;
            EXPECT_TRUE(UserVO::decodeCustomDataValue(line.substr(start + marker.size(), end - start - marker.size()),
                                                      value))
                << line;
            stored.push_back(value);
        }
    }

    void enter(testsupport::LocalServerProcess& server)
    {
        ASSERT_TRUE(server.running());
        platform::setWritableFolderOverride(dir.path());
        World::instance().getUser();
        ASSERT_TRUE(testsupport::logInToLocalServer(server));
        VeskuServer::instance().enter();
    }

    testsupport::TempDir dir;
};

TEST_F(UserStateEndToEnd, ReturningPlayerFullThenPartialStates)
{
    std::ofstream(dir.file("scenario.json")) << R"({
        "commandLog": ")" << dir.file("commands.log") << R"(",
        "enterEvents": [
            {"evt": "userInfo", "userState": true, "id": 1001, "nick": "Странник", "level": 5, "exp": 120,
             "rank": 2, "money": {"1": 1500, "2": 25},
             "items": {"9001": {"id": "9001", "itemTplId": 5, "place": {"bag": 4}}},
             "tasks": {"active": {"40": {"taskId": 40, "goals": {"400": {"taskGoalId": 400, "reached": true}}},
                                  "41": {"taskId": 41}}},
             "queueList": {"1": {"id": 3, "startTime": 10.0}},
             "farmPoints": {"12": {"state": 1, "seedId": 4}},
             "houses": {"1": {"rent": 1.0}},
             "clan": {"id": 8, "title": "Клан", "leaderVoteStarted": false},
             "mentors": {"id": "m1", "members": {"0": {"nick": "Учитель"}}},
             "raid": {"id": "r1", "members": {"0": {"nick": "Друг"}}},
             "mode": {"noHelmet": true},
             "customData": {
               "globalSettings": {"lockChat": true},
               "tutorials": {"intro": true},
               "eventTasks": {"4": 1.5},
               "mapSettingsMobile": {"chests": true},
               "storeSettingsMobile": {"hide": true, "trend": 1, "basket": false},
               "bottomPanelSettingsMobile": {"belt": "belt2", "linked": "linked"},
               "fightlistSettings": {"showPve": true},
               "playersTabsFilters": {"all": {"levelTo": 0}},
               "collectionsWindowFilterSettings": {"quality": 2},
               "slots_mobile": {"head": {"k1": true}},
               "chat": {"tabs": []},
               "chatState": true,
               "ignoreList": {"Злой": true},
               "socShareSelectedNets": {"vk": true},
               "myshowDeadCheck": true,
               "oppshowDeadCheck": false,
               "fight_spells_disabled": {"12": true},
               "bagClient": {"types": {"2": true, "10": false}, "minLevel": 1, "maxLevel": 9},
               "linkedArticles": {"0": 6},
               "linked2Articles": {"0": 5},
               "beltArticles": {"0": 5, "1": 6},
               "belt2Articles": {"0": 6},
               "moroksBeltArticles": {"0": 5},
               "storeFavorites": {"77": {"0": 31, "1": 32}},
               "targetTaskGoalId": 400,
               "expirableItems": 1,
               "veryFirstLogin": false
             }},
            {"evt": "userInfo", "level": 6, "money": {"1": 1400, "2": 125}, "attrs": {"rep": 4}},
            {"evt": "userInfo",
             "tasks": {"active": {"40": {"taskId": 40, "goals": {"400": {"taskGoalId": 400, "reached": true}}}}}}
        ],
        "pushes": [{"afterMs": 200, "events": [{"evt": "userInfo", "level": 7, "rank": 3}]}]
    })";
    testsupport::LocalServerProcess server({"--scenario", dir.file("scenario.json")});
    playertest::RecordingColumn column;
    playertest::ModelRecorder r{Evt::CustomDataApplied, Evt::LevelChanged, Evt::RankChanged, Evt::TaskInfo};
    enter(server);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(testsupport::pumpUntil([&] { return r.codes().size() >= 1 && World::instance().getUser().level == 7; }));
    testsupport::pumpFor(0.1);
    const UserVO& u = World::instance().getUser();

    // Every key of the full state announced, in key order.
    std::vector<std::string> keys;
    for (const auto& s : r.seen) {
        if (s.first == Evt::CustomDataApplied)
            keys.push_back(getAnyValue<std::string>(s.second, "key", std::string()));
    }
    EXPECT_EQ(keys.size(), 27u);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    EXPECT_TRUE(u.globalSettings["lockChat"].toBool());
    EXPECT_TRUE(u.globalSettings["soundEnabled"].toBool());
    EXPECT_TRUE(u.tutorials["intro"].toBool());
    EXPECT_EQ(u.eventTasks["4"].toDouble(), 1.5);
    EXPECT_TRUE(u.mapSettingsMobile.at("chests"));
    EXPECT_TRUE(u.storeSettingsMobile["hide"].toBool());
    EXPECT_EQ(u.bottomPanelSettingsMobile["belt"].toString(), "belt2");
    EXPECT_TRUE(u.fightlistSettings["showPve"].toBool());
    EXPECT_EQ(u.playersTabsFilters["all"]["levelTo"].toInt(), 60);
    EXPECT_EQ(u.collectionsWindowFilterSettings["quality"].toInt(), 2);
    EXPECT_FALSE(u.isSlotItemNew("head", "k1"));
    EXPECT_TRUE(u.chatSettings.hasKey("tabs"));
    EXPECT_TRUE(u.chatState);
    EXPECT_EQ(u.ignoreList.count("Злой"), 1u);
    EXPECT_TRUE(u.socShareSelectedNets.at("vk"));
    EXPECT_TRUE(u.myShowDeadCheck);
    EXPECT_FALSE(u.oppShowDeadCheck);
    EXPECT_TRUE(u.getCustomFlag(12));
    EXPECT_EQ(u.bagFilterTypes, (std::vector<int32_t>{10, 2}));
    EXPECT_EQ(u.bagFilterMaxLevel, 9);
    EXPECT_EQ(u.linked, (std::vector<int32_t>{6}));
    EXPECT_EQ(u.linked2, (std::vector<int32_t>{5}));
    EXPECT_EQ(u.belt, (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(u.belt2, (std::vector<int32_t>{6}));
    EXPECT_EQ(u.moroksBelt, (std::vector<int32_t>{5}));
    EXPECT_EQ(u.storeFavorites, (std::vector<int32_t>{31, 32}));
    // The stored target goal was restored onto its task (the later task list
    // replaced the tasks).
    bool targeted = false;
    for (const auto& s : r.seen)
        targeted = targeted || (s.first == Evt::TaskInfo && getAnyValue<int32_t>(s.second, "taskId", 0) == 40);
    EXPECT_TRUE(targeted);

    // The full state, then the partial ones.
    EXPECT_EQ(u.nick, "Странник");
    EXPECT_EQ(u.level, 7);
    EXPECT_EQ(u.rank, 3);
    EXPECT_EQ(u.getStoredMoney(), 1400);
    EXPECT_EQ(u.getStoredRealMoney(), 125);
    EXPECT_EQ(u.getAttr("rep"), 4.0);
    EXPECT_EQ(u.queues.count(3), 1u);
    EXPECT_EQ(u.farmPoints.count(12), 1u);
    EXPECT_EQ(u.clan.id, 8);
    EXPECT_TRUE(u.mentorsPresent);
    EXPECT_EQ(u.mentors.size(), 1u);
    EXPECT_EQ(u.raid.members.size(), 1u);
    EXPECT_TRUE(u.mode.noHelmet());
    EXPECT_FALSE(u.veryFirstLogin);
    std::vector<Evt> levels;
    for (const auto& s : r.seen) {
        if (s.first == Evt::LevelChanged || s.first == Evt::RankChanged)
            levels.push_back(s.first);
    }
    EXPECT_EQ(levels, (std::vector<Evt>{Evt::LevelChanged, Evt::LevelChanged, Evt::LevelChanged, Evt::RankChanged}));
    // The premium income of the partial state: 25 -> 125.
    ASSERT_EQ(column.tiles.size(), 1u);
    EXPECT_NE(column.tiles[0].texts.at(0).text.find("{real 100, 1}"), std::string::npos);

    // Settings changed through the setters arrive as what was set.
    UserVO& user = World::instance().getUser();
    user.setChatState(false);
    user.markTutorialDone("bag");
    user.setMapSetting("clan", true, true);
    user.setStoreFavorite(33, true);
    user.addLinkedItem(5, "linked");
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        std::vector<Amf> stored;
        int finish = 0;
        readCommandLog(stored, finish);
        return stored.size() >= 5;
    }));
    std::vector<Amf> stored;
    int finishTasks = 0;
    readCommandLog(stored, finishTasks);
    EXPECT_EQ(finishTasks, 1); // the queue task arrived twice
    ASSERT_EQ(stored.size(), 5u);
    EXPECT_EQ(stored[0], Amf(false));
    EXPECT_EQ(stored[1], object({{"bag", Amf(true)}, {"intro", Amf(true)}}));
    EXPECT_EQ(stored[2], object({{"chests", Amf(true)}, {"clan", Amf(true)}}));
    EXPECT_EQ(stored[3], object({{"77", object({{"0", Amf(31)}, {"1", Amf(32)}, {"2", Amf(33)}})}}));
    EXPECT_EQ(stored[4], object({{"0", Amf(6)}, {"1", Amf(5)}}));
}

TEST_F(UserStateEndToEnd, FreshAccountStoresTheFirstLogInAndTheForcedLinkedItems)
{
    std::ofstream(dir.file("scenario.json")) << R"({
        "commandLog": ")" << dir.file("commands.log") << R"(",
        "enterEvents": [
            {"evt": "userInfo", "userState": true, "id": 1001, "nick": "Новичок", "level": 1, "exp": 0,
             "items": {"1": {"id": "1", "itemTplId": 6, "place": {"bag": 1}},
                       "2": {"id": "2", "itemTplId": 5, "place": {"bag": 1}}},
             "mode": {"noHelmet": false},
             "customData": {}}
        ]
    })";
    testsupport::LocalServerProcess server({"--scenario", dir.file("scenario.json")});
    std::vector<std::string> hooks;
    MainWindowRequests::setSettingsSyncHandler([&] { hooks.push_back("sync"); });
    playertest::ModelRecorder r{Evt::ModeChanged, Evt::LinkedItemsChanged};
    enter(server);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(testsupport::pumpUntil([&] { return r.seen.size() >= 2; }));
    const UserVO& u = World::instance().getUser();
    EXPECT_TRUE(u.veryFirstLogin);
    EXPECT_EQ(u.linked, (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(r.codes(), (std::vector<Evt>{Evt::LinkedItemsChanged, Evt::ModeChanged}));
    EXPECT_TRUE(getAnyValue<bool>(r.seen[1].second, "veryFirstLogin", false));
    EXPECT_EQ(hooks, (std::vector<std::string>{"sync"}));

    std::vector<Amf> stored;
    int finishTasks = 0;
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        readCommandLog(stored, finishTasks);
        return stored.size() >= 2;
    }));
    EXPECT_EQ(stored, (std::vector<Amf>{Amf(false), object({{"0", Amf(5)}, {"1", Amf(6)}})}));
    EXPECT_EQ(finishTasks, 0);
}

} // namespace userstateendtoendtest
