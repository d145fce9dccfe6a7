#include "core/Amf.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "data/AreaBotsDead.h"
#include "data/AreaBotsEvent.h"
#include "data/AssaultReply.h"
#include "data/AuctionQueryReply.h"
#include "data/BgPhase.h"
#include "data/HealInfoReply.h"
#include "data/ProcessResultsEvent.h"
#include "data/RecordEvents.h"
#include "protocol/ClanReplies.h"
#include "protocol/DragonEvents.h"
#include "protocol/FightListReply.h"
#include "protocol/PlainEvents.h"
#include "protocol/PlainReplies.h"
#include "protocol/Punishments.h"
#include "protocol/UserFullPubDataReply.h"
#include "data/World.h"
#include "core/AlertRequest.h"
#include "network/VeskuServer.h"
#include "player/MainWindowRequests.h"
#include "player/UserVO.h"
#include "protocol/SmallReplies.h"
#include "protocol/WorldEvents.h"

#include "player/ModelRecorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace uservotest {

class UserModel : public ::testing::Test {
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }

    static void clear()
    {
        World::instance().deleteUser();
        Model::instance()->dispatchQueuedEvents();
        VeskuServer::instance().serverTime = 0.0;
    }

    static UserVO& user() { return World::instance().getUser(); }

    // A "setFashion" reply as the event factory builds it.
    static std::shared_ptr<BaseEvent> fashionReply(int32_t seq, bool status)
    {
        core::Amf message = core::Amf::makeArray();
        message["seq"] = seq;
        message["status"] = status;
        return std::make_shared<SetFashionReply>(message);
    }

    static void deliver(const std::shared_ptr<BaseEvent>& event)
    {
        EventParams params;
        params["evt"] = event;
        Model::instance()->dispatchEvent(Evt::ServerEvent, params);
    }
};

TEST_F(UserModel, NewRecordHoldsInitialValues)
{
    UserVO& u = user();
    EXPECT_EQ(u.level, 0);
    EXPECT_EQ(u.areaId, 0);
    EXPECT_EQ(u.getStoredMoney(), -1);
    EXPECT_EQ(u.getStoredRealMoney(), -1);
    EXPECT_EQ(u.getMoney(), 0);
    EXPECT_EQ(u.getRealMoney(), 0);
    EXPECT_EQ(u.activeBelt, "belt");
    EXPECT_EQ(u.activeLinkedList, "linked");
    EXPECT_TRUE(u.activeEventsFlagB);
    EXPECT_TRUE(u.tasks.empty());
    EXPECT_TRUE(u.buffs.empty());
    // "init" queues nothing.
    EXPECT_EQ(Model::instance()->queuedCount(), 0u);
    // The three subscriptions, in order.
    const auto& subs = u.subscriptions();
    ASSERT_EQ(subs.size(), 3u);
    EXPECT_EQ(subs[0].first, Evt::PaymentTransaction);
    EXPECT_EQ(subs[1].first, Evt::Reset);
    EXPECT_EQ(subs[2].first, Evt::ServerEvent);
}

// Each member set, then reset: emptied ones are back at their initial value,
// kept ones hold what they had.
TEST_F(UserModel, ResetEmptiesAndKeepsMembers)
{
    struct Case {
        const char* what;
        std::function<void(UserVO&)> set;
        std::function<bool(const UserVO&)> isInitial;
        bool kept;
    };
    const Case cases[] = {
        {"nick", [](UserVO& u) { u.nick = "a"; }, [](const UserVO& u) { return u.nick.empty(); }, false},
        {"level", [](UserVO& u) { u.level = 4; }, [](const UserVO& u) { return u.level == 0; }, false},
        {"money", [](UserVO& u) { u.money = 7; u.realMoney = 8; },
         [](const UserVO& u) { return u.money == -1 && u.realMoney == -1; }, false},
        {"activeBelt", [](UserVO& u) { u.activeBelt = "belt2"; }, [](const UserVO& u) { return u.activeBelt == "belt"; },
         false},
        {"skills", [](UserVO& u) { u.skills["maxHp"] = 5; }, [](const UserVO& u) { return u.skills.empty(); }, false},
        {"fashion", [](UserVO& u) { u.fashionIds = {1}; u.pendingFashionSeq = 3; },
         [](const UserVO& u) { return u.fashionIds.empty() && u.pendingFashionSeq == 0; }, false},
        {"raid id", [](UserVO& u) { u.raid.id = "r"; }, [](const UserVO& u) { return u.raid.id.empty(); }, false},
        {"friends", [](UserVO& u) { u.friends.resize(1); }, [](const UserVO& u) { return u.friends.empty(); }, false},
        {"belt refill", [](UserVO& u) { u.beltRefillCounts["belt"][3] = 1; },
         [](const UserVO& u) { return u.beltRefillCounts.empty(); }, false},
        {"punishments", [](UserVO& u) { u.punishments[1] = AmfRecord(); },
         [](const UserVO& u) { return u.punishments.empty(); }, false},
        {"timedActionRunning", [](UserVO& u) { u.timedActionRunning = true; },
         [](const UserVO& u) { return !u.timedActionRunning; }, true},
        {"maxLoan", [](UserVO& u) { u.maxLoan = 9; }, [](const UserVO& u) { return u.maxLoan == 0; }, true},
        {"raid members", [](UserVO& u) { u.raid.members.resize(2); },
         [](const UserVO& u) { return u.raid.members.empty(); }, true},
        {"mentors", [](UserVO& u) { u.mentors.resize(1); }, [](const UserVO& u) { return u.mentors.empty(); }, true},
        {"bag filter", [](UserVO& u) { u.bagFilterMinLevel = 3; },
         [](const UserVO& u) { return u.bagFilterMinLevel == 0; }, true},
        {"complaints seen", [](UserVO& u) { u.complaintsSeenTime = 4; },
         [](const UserVO& u) { return u.complaintsSeenTime == 0; }, true},
    };
    for (const char* reason : {"reset", "userState", "init"}) {
        for (const Case& c : cases) {
            World::instance().deleteUser();
            UserVO& u = user();
            c.set(u);
            ASSERT_FALSE(c.isInitial(u)) << c.what;
            u.reset(reason);
            EXPECT_EQ(c.isInitial(u), !c.kept) << c.what << " after " << reason;
        }
    }
}

TEST_F(UserModel, ResetKeepsTheKindOfCustomValues)
{
    UserVO& u = user();
    u.tutorials = core::Amf::makeArray();
    u.tutorials["seen"] = true;
    u.fightSpellsDisabled = core::Amf::makeArray();
    u.fightSpellsDisabled["3"] = true;
    u.reset("reset");
    EXPECT_EQ(u.tutorials.type(), core::Amf::Array);
    EXPECT_EQ(u.tutorials.find("seen"), nullptr);
    EXPECT_NE(u.fightSpellsDisabled.find("3"), nullptr);
}

TEST_F(UserModel, ResetReasonsQueueTheirEvents)
{
    playertest::ModelRecorder r{Evt::UserState, Evt::UserStateLoaded};
    struct Case {
        const char* reason;
        std::vector<Evt> events;
    };
    const Case cases[] = {
        {"init", {}},
        {"reset", {Evt::UserState}},
        {"userState", {Evt::UserState, Evt::UserStateLoaded}},
        {"Reset", {}},
    };
    for (const Case& c : cases) {
        r.seen.clear();
        user().reset(c.reason);
        // Queued, not delivered at once.
        EXPECT_TRUE(r.seen.empty()) << c.reason;
        Model::instance()->dispatchQueuedEvents();
        EXPECT_EQ(r.codes(), c.events) << c.reason;
    }
}

TEST_F(UserModel, ModelResetEventClearsTheSameObject)
{
    UserVO& u = user();
    u.level = 12;
    u.nick = "n";
    Model::instance()->dispatchEvent(Evt::Reset, EventParams());
    EXPECT_EQ(&user(), &u);
    EXPECT_EQ(u.level, 0);
    EXPECT_TRUE(u.nick.empty());
    // After log-out the next access builds a fresh object.
    u.level = 3;
    World::instance().deleteUser();
    EXPECT_EQ(user().level, 0);
}

TEST_F(UserModel, HitPointsFollowTheServerClock)
{
    UserVO& u = user();
    u.hpT0 = 100.0;
    u.hpT1 = 200.0;
    u.skills["maxHp"] = 80.9;
    struct Case {
        double now;
        int32_t hp;
    };
    const Case cases[] = {{50.0, 0}, {100.0, 0}, {150.0, 40}, {200.0, 80}, {250.0, 80}};
    for (const Case& c : cases) {
        VeskuServer::instance().serverTime = c.now;
        EXPECT_EQ(u.getHp(), c.hp) << c.now;
    }
    EXPECT_EQ(u.getMaxHp(), 80);
    u.skills["maxHp"] = 1e300;
    EXPECT_EQ(u.getMaxHp(), INT32_MAX);
    u.skills.erase("maxHp");
    EXPECT_EQ(u.getMaxHp(), 0);
    // An empty window gives full hit points rather than a division by zero.
    u.skills["maxHp"] = 10;
    u.hpT1 = u.hpT0;
    VeskuServer::instance().serverTime = 150.0;
    EXPECT_EQ(u.getHp(), 10);
}

TEST_F(UserModel, FashionCommitByPendingSeq)
{
    playertest::ModelRecorder r{Evt::UserChanged};
    struct Case {
        const char* what;
        int32_t seq;
        bool status;
        bool committed;
        bool pendingCleared;
    };
    const Case cases[] = {
        {"matching, accepted", 5, true, true, true},
        {"matching, refused", 5, false, false, true},
        {"foreign seq", 6, true, false, false},
    };
    for (const Case& c : cases) {
        World::instance().deleteUser();
        r.seen.clear();
        UserVO& u = user();
        u.fashionId = 1;
        u.fashionIds = {1, 2};
        u.pendingFashionId = 2;
        u.pendingFashionBgId = 7;
        u.pendingFashionSeq = 5;
        deliver(fashionReply(c.seq, c.status));
        Model::instance()->dispatchQueuedEvents();
        EXPECT_EQ(u.fashionId, c.committed ? 2 : 1) << c.what;
        EXPECT_EQ(u.fashionIds, (std::vector<int32_t>{1, 2})) << c.what;
        EXPECT_EQ(u.fashionBgIds, c.committed ? std::vector<int32_t>{7} : std::vector<int32_t>{}) << c.what;
        EXPECT_EQ(r.codes(), c.committed ? std::vector<Evt>{Evt::UserChanged} : std::vector<Evt>{}) << c.what;
        EXPECT_EQ(u.pendingFashionSeq == 0, c.pendingCleared) << c.what;
    }
}

TEST_F(UserModel, ServerEventWithoutObjectIsIgnored)
{
    UserVO& u = user();
    u.pendingFashionSeq = 0;
    EventParams params;
    params["evt"] = std::string("not an event");
    Model::instance()->dispatchEvent(Evt::ServerEvent, params);
    params["evt"] = std::shared_ptr<BaseEvent>();
    Model::instance()->dispatchEvent(Evt::ServerEvent, params);
    Model::instance()->dispatchEvent(Evt::ServerEvent, EventParams());
    EXPECT_EQ(Model::instance()->queuedCount(), 0u);
}

TEST_F(UserModel, FirstEventFillsTheSlotsAndDragonEventsReachTheDragon)
{
    user();
    core::Amf dragon = core::Amf::makeArray();
    dragon["evt"] = "dragonInfo";
    dragon["nick"] = "Drake";
    dragon["botTplId"] = 3;
    deliver(std::make_shared<DragonInfo>(dragon));
    // Without the "slotMask" constants every name but "dual" lands on key 0.
    ASSERT_EQ(user().slots.size(), 2u);
    EXPECT_EQ(user().slots.at(7).mask, 7);
    core::Amf buff = core::Amf::makeArray();
    buff["evt"] = "addDragonBuff";
    buff["id"] = 4;
    buff["itemTplId"] = 40;
    deliver(std::make_shared<AddDragonBuff>(buff));
    EXPECT_EQ(user().dragon.nick, "Drake");
    EXPECT_EQ(user().dragon.botTplId, 3);
    EXPECT_EQ(user().dragon.hasBuff(40), 1);
}

} // namespace uservotest

namespace uservotest {

TEST_F(UserModel, SetKindAnnouncesEveryTime)
{
    playertest::ModelRecorder r{Evt::KindChanged};
    UserVO& u = user();
    u.setKind(2);
    u.setKind(2);
    Model::instance()->dispatchQueuedEvents();
    EXPECT_EQ(u.kind, 2);
    ASSERT_EQ(r.seen.size(), 2u);
    EXPECT_EQ(getAnyValue<int32_t>(r.seen[1].second, "kind", 0), 2);
}

TEST_F(UserModel, WellFightAreaNeedsARunningWellFightPhase)
{
    AmfLongMap<BgPhase> phases;
    for (const auto& p : {std::make_pair(1, "wellFightPanel"), std::make_pair(2, "wellFightPanel "),
                          std::make_pair(3, "otherPanel")}) {
        core::Amf source = core::Amf::makeArray();
        source["id"] = p.first;
        source["panelType"] = p.second;
        phases[p.first] = BgPhase::fromAmf(source);
    }
    World::instance().setBgPhases(phases);
    struct Case {
        const char* what;
        bool active;
        bool finished;
        int32_t phaseId;
        bool well;
    };
    const Case cases[] = {
        {"running well fight", true, false, 1, true},
        {"not in a battleground", false, false, 1, false},
        {"ended", true, true, 1, false},
        {"unknown phase", true, false, 9, false},
        {"trailing space", true, false, 2, false},
        {"other panel", true, false, 3, false},
    };
    for (const Case& c : cases) {
        BgVO& bg = user().bg;
        bg.active = c.active;
        bg.finished = c.finished;
        bg.phaseId = c.phaseId;
        EXPECT_EQ(isWellFightArea(user()), c.well) << c.what;
    }
    World::instance().setBgPhases({});
}

} // namespace uservotest

namespace uservotest {

// Rows of the dispatcher that only announce: the class the code names, the
// Evt queued and one parameter it carries.
TEST_F(UserModel, DispatcherRowsQueueTheirEvents)
{
    struct Case {
        const char* evt;
        std::function<std::shared_ptr<BaseEvent>(const core::Amf&)> make;
        Evt code;
        const char* key;
    };
    const Case cases[] = {
        {"areaBots", [](const core::Amf& m) { return std::make_shared<AreaBotsEvent>(m); }, Evt::AreaBots, "bots"},
        {"areaBotsDead", [](const core::Amf& m) { return std::make_shared<AreaBotsDead>(m); }, Evt::AreaBotsDead, "ids"},
        {"bonusInfo", [](const core::Amf& m) { return std::make_shared<BonusInfoEvent>(m); }, Evt::BonusInfo, "noMoney"},
        {"complain", [](const core::Amf& m) { return std::make_shared<ComplainReply>(m); }, Evt::ComplainReply, "status"},
        {"useItem", [](const core::Amf& m) { return std::make_shared<UseItemReply>(m); }, Evt::UseItemReply, "seq"},
        {"healInfo", [](const core::Amf& m) { return std::make_shared<HealInfoReply>(m); }, Evt::HealInfo, "myHealRank"},
        {"getPunishments", [](const core::Amf& m) { return std::make_shared<Punishments>(m); }, Evt::Punishments,
         "punishments"},
        {"getClanList", [](const core::Amf& m) { return std::make_shared<ClanListReply>(m); }, Evt::ClanList,
         "clanExactions"},
        {"getClanPubInfo", [](const core::Amf& m) { return std::make_shared<ClanPubInfoReply>(m); }, Evt::ClanPubInfo,
         "clan"},
        {"getClanLedger", [](const core::Amf& m) { return std::make_shared<ClanLedgerReply>(m); }, Evt::ClanLedger,
         "clanMembers"},
        {"sendClanExaction", [](const core::Amf& m) { return std::make_shared<ClanSendExactionReply>(m); },
         Evt::ClanExactionSent, "status"},
        {"assault", [](const core::Amf& m) { return std::make_shared<AssaultReply>(m); }, Evt::AssaultReply, "assaults"},
        {"fightList", [](const core::Amf& m) { return std::make_shared<FightListReply>(m); }, Evt::FightList, "fights"},
        {"auctionQuery", [](const core::Amf& m) { return std::make_shared<AuctionQueryReply>(m); }, Evt::AuctionQuery,
         "overflow"},
        {"auctionBid", [](const core::Amf& m) { return std::make_shared<AuctionCmdReply>(m); },
         Evt::AuctionCommandReply, "seq"},
        {"getUserPubData", [](const core::Amf& m) { return std::make_shared<UserPubDataReply>(m); }, Evt::UserPubData,
         "user"},
        {"getUserFullPubData", [](const core::Amf& m) { return std::make_shared<UserFullPubDataReply>(m); },
         Evt::UserFullPubData, "compare"},
        {"processResults", [](const core::Amf& m) { return std::make_shared<ProcessResultsEvent>(m); },
         Evt::ProcessResults, "data"},
        {"eventsInfo", [](const core::Amf& m) { return std::make_shared<EventsInfoEvent>(m); }, Evt::EventsInfo,
         "eventsInfo"},
        {"eventUpdated", [](const core::Amf& m) { return std::make_shared<EventUpdatedEvent>(m); }, Evt::EventUpdated,
         "eventInfo"},
        {"skin", [](const core::Amf& m) { return std::make_shared<SkinReply>(m); }, Evt::SkinReply, "items"},
        {"improveFarmPoint", [](const core::Amf& m) { return std::make_shared<ImproveFarmPointReply>(m); },
         Evt::ImproveFarmPointReply, "status"},
        {"setNetOnFarmPoint", [](const core::Amf& m) { return std::make_shared<SetNetOnFarmPointReply>(m); },
         Evt::SetNetOnFarmPointReply, "status"},
        {"waterFarmPoint", [](const core::Amf& m) { return std::make_shared<WaterFarmPointReply>(m); },
         Evt::WaterFarmPointReply, "seq"},
    };
    playertest::ModelRecorder r{Evt::AreaBots, Evt::AreaBotsDead, Evt::BonusInfo, Evt::ComplainReply,
                                Evt::UseItemReply, Evt::HealInfo, Evt::Punishments, Evt::ClanList, Evt::ClanPubInfo,
                                Evt::ClanLedger, Evt::ClanExactionSent, Evt::AssaultReply, Evt::FightList,
                                Evt::AuctionQuery, Evt::AuctionCommandReply, Evt::UserPubData, Evt::UserFullPubData,
                                Evt::ProcessResults, Evt::EventsInfo, Evt::EventUpdated, Evt::SkinReply,
                                Evt::ImproveFarmPointReply, Evt::SetNetOnFarmPointReply, Evt::WaterFarmPointReply,
                                Evt::CommandResult};
    user();
    for (const Case& c : cases) {
        r.seen.clear();
        core::Amf message = core::Amf::makeArray();
        message["evt"] = c.evt;
        message["seq"] = 4;
        deliver(c.make(message));
        Model::instance()->dispatchQueuedEvents();
        // The row's Evt, then the inventory applier's command result.
        ASSERT_EQ(r.seen.size(), 2u) << c.evt;
        EXPECT_EQ(r.seen[0].first, c.code) << c.evt;
        EXPECT_EQ(r.seen[0].second.count(c.key), 1u) << c.evt;
        EXPECT_EQ(r.seen[1].first, Evt::CommandResult) << c.evt;
        // A failed downcast skips the row but still reaches the appliers.
        r.seen.clear();
        auto plain = std::make_shared<BaseEvent>(message, c.make(message)->code);
        deliver(plain);
        Model::instance()->dispatchQueuedEvents();
        EXPECT_EQ(r.codes(), std::vector<Evt>{Evt::CommandResult}) << c.evt;
    }
}

TEST_F(UserModel, EnterReplyOpensTheGuestWindowThenTheResetAlert)
{
    std::vector<std::string> seen;
    MainWindowRequests::setGuestRegistrationHandler([&] { seen.push_back("guest"); });
    Vesku::Network::setAlertHandler([&](const Vesku::Network::AlertRequest& a) {
        seen.push_back(a.title + "/" + std::to_string(a.buttons.size()) + (a.keep ? "/kept" : ""));
        EXPECT_EQ(a.text.find("<font color=#0xB10000>") != std::string::npos, a.buttons.size() == 2);
    });
    struct Case {
        bool guest;
        bool reset;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {true, true, {"guest", "Информация/2/kept"}},
        {false, true, {"Информация/2/kept"}},
        {true, false, {"guest"}},
        {false, false, {}},
    };
    user();
    for (const Case& c : cases) {
        seen.clear();
        core::Amf message = core::Amf::makeArray();
        message["guestExceeded"] = c.guest;
        message["reset"] = c.reset;
        deliver(std::make_shared<EnterReply>(message));
        EXPECT_EQ(seen, c.expected);
    }
    // The pushed events: the alert without the cancel button, the window.
    seen.clear();
    core::Amf pushed = core::Amf::makeArray();
    deliver(std::make_shared<Reset>(pushed));
    deliver(std::make_shared<GuestExceeded>(pushed));
    EXPECT_EQ(seen, (std::vector<std::string>{"Информация/1/kept", "guest"}));
    // Without the windows nothing is shown and nothing fails.
    MainWindowRequests::clearHandlers();
    Vesku::Network::setAlertHandler(nullptr);
    core::Amf message = core::Amf::makeArray();
    message["guestExceeded"] = true;
    message["reset"] = true;
    deliver(std::make_shared<EnterReply>(message));
}

} // namespace uservotest
