// The player model fed by the local game server over TCP: the enter reply's
// flags and events, pushed item events during a fight, tiles and alerts
// through the recording handlers, and the session reset.

#include "core/Model.h"
#include "data/Achievement.h"
#include "data/ItemTpl.h"
#include "data/TemplateInjuryTpl.h"
#include "data/World.h"
#include "fight/model/FightModel.h"
#include "fight/model/FightUserVO.h"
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

namespace playermodelendtoendtest {

using core::Amf;
using playertest::object;

class PlayerModelEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        World& world = World::instance();
        world.setItemTpls({{7, ItemTpl::fromAmf(object({{"id", Amf(7)}, {"title", Amf("Herb")}}))}});
        world.setInjuries({{3, readTemplateInjuryTpl(object({{"id", Amf(3)}, {"title", Amf("Rot")},
                                                             {"slot", Amf(47185)}, {"itemTplId", Amf(7)}}))}});
        world.setAchievements({{1, readAchievement(object({{"id", Amf(1)}, {"title", Amf("First")}}))}});
    }
    void TearDown() override
    {
        Vesku::Network::setAlertHandler(nullptr);
        MainWindowRequests::clearHandlers();
        FightModel::instance().reset();
        testsupport::resetGameSession();
        World& world = World::instance();
        world.setItemTpls({});
        world.setInjuries({});
        world.setAchievements({});
        Model::instance()->dispatchQueuedEvents();
    }
    testsupport::TempDir dir;
};

TEST_F(PlayerModelEndToEnd, EnterPackPushedFightEventsAndReset)
{
    std::ofstream(dir.file("scenario.json")) << R"({
        "enterReply": {"reset": true, "guestExceeded": true},
        "enterEvents": [
            {"evt": "areaItems", "items": [{"id": "a1", "itemTplId": 7, "place": {"area": 1}}]},
            {"evt": "dragonInfo", "nick": "Drake", "botTplId": 3, "trend": 2},
            {"evt": "addDragonBuff", "id": 4, "itemTplId": 40},
            {"evt": "itemInfo", "id": "b1", "itemTplId": 7, "place": {"bag": 3}},
            {"evt": "addBuff", "id": 9, "itemTplId": 7, "injuryId": 3},
            {"evt": "achievementInfo", "id": 1, "createTime": 5.0},
            {"evt": "eventsInfo", "events": [{"id": 2, "active": true}]},
            {"evt": "someFutureEvent", "id": 1}
        ],
        "pushes": [{"afterMs": 300, "events": [
            {"evt": "itemInfo", "id": "b1", "itemTplId": 7, "place": {"bag": 3}},
            {"evt": "itemDrop", "id": "b1"}
        ]}]
    })";
    testsupport::LocalServerProcess server({"--scenario", dir.file("scenario.json")});
    ASSERT_TRUE(server.running());
    platform::setWritableFolderOverride(dir.path());

    std::vector<std::string> windows;
    MainWindowRequests::setGuestRegistrationHandler([&] { windows.push_back("guest"); });
    Vesku::Network::setAlertHandler([&](const Vesku::Network::AlertRequest& a) {
        windows.push_back(a.title + " " + std::to_string(a.buttons.size()));
    });
    playertest::RecordingColumn column;
    playertest::ModelRecorder r{Evt::AreaItems,   Evt::DragonChanged,   Evt::DragonBuffsChanged, Evt::ItemInfo,
                                Evt::BuffsChanged, Evt::AchievementInfo, Evt::EventsInfo,         Evt::ItemDrop};
    UserVO& user = World::instance().getUser();

    ASSERT_TRUE(testsupport::logInToLocalServer(server));
    VeskuServer& vs = VeskuServer::instance();
    vs.enter();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return r.seen.size() >= 7; }));
    // The fight starts before the pushed item events arrive.
    auto fighter = std::make_shared<FightUserVO>();
    fighter->incSpellUsedCount(7);
    FightModel::instance().inFight = true;
    FightModel::instance().self = fighter;

    // The reply's flags: the guest window, then the alert with its cancel
    // button.
    EXPECT_EQ(windows, (std::vector<std::string>{"guest", "Информация 2"}));
    EXPECT_EQ(r.codes(), (std::vector<Evt>{Evt::AreaItems, Evt::DragonChanged, Evt::DragonBuffsChanged, Evt::ItemInfo,
                                           Evt::BuffsChanged, Evt::AchievementInfo, Evt::EventsInfo}));
    EXPECT_EQ(user.areaItems.getItems().count("a1"), 1u);
    EXPECT_EQ(user.dragon.nick, "Drake");
    EXPECT_EQ(user.dragon.hasBuff(40), 1);
    EXPECT_EQ(CpyItemsCL::countAt(*user.bag.findItem("b1"), "bag"), 3);
    EXPECT_EQ(user.hasBuff(7), 1);
    EXPECT_EQ(user.achievements.count(1), 1u);
    EXPECT_TRUE(user.activeEvents.isActive(2));
    EXPECT_EQ(user.slots.size(), 2u); // "dual" and the names the small world lacks
    EXPECT_EQ(column.names(), (std::vector<std::string>{"curse:7", "achievement:1"}));

    // Pushed during the fight: the bag count lowered by the fighter's use,
    // then the drop kept for the location.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return r.seen.size() >= 9; }));
    EXPECT_EQ(r.seen[7].first, Evt::ItemInfo);
    EXPECT_EQ(r.seen[8].first, Evt::ItemDrop);
    ASSERT_EQ(user.droppedInFightItems.size(), 1u);
    EXPECT_EQ(CpyItemsCL::countAt(user.droppedInFightItems[0], "bag"), 2);
    EXPECT_TRUE(user.droppedInFightItems[0].getFightAdjusted());
    EXPECT_EQ(user.bag.findItem("b1"), nullptr);

    // The session reset empties the model; after log-out a fresh one.
    vs.reset(0);
    testsupport::pumpFor(0.05);
    EXPECT_TRUE(user.nick.empty());
    EXPECT_TRUE(user.bag.getItems().empty());
    EXPECT_TRUE(user.dragon.nick.empty());
    World::instance().deleteUser();
    EXPECT_TRUE(World::instance().getUser().achievements.empty());
}

} // namespace playermodelendtoendtest
