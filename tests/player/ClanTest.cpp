// The player's clan: the model's operations, the clan, trade and tracking
// events, the clan tiles and the clan questions.

#include "core/Amf.h"
#include "core/ExpressionContext.h"
#include "core/ExpressionTree.h"
#include "core/MarkupEscape.h"
#include "core/Model.h"
#include "data/ClanSettings.h"
#include "data/ClanType.h"
#include "data/Farm.h"
#include "data/FarmPoint.h"
#include "data/HeroFarmPoint.h"
#include "data/Reputation.h"
#include "data/ReputationRanks.h"
#include "data/World.h"
#include "player/UserFarmPointVO.h"
#include "player/UserVO.h"
#include "protocol/CommandReplyFactory.h"
#include "protocol/ServerEventFactory.h"
#include "protocol/UserTracking.h"

#include "player/ModelRecorder.h"
#include "player/RecordingColumn.h"

#include <gtest/gtest.h>

namespace clantest {

using core::Amf;
using playertest::object;

Amf list(std::initializer_list<Amf> values)
{
    Amf a = Amf::makeArray();
    for (const Amf& v : values)
        a.push_back(v);
    return a;
}

BaseUser user(const char* nick, std::initializer_list<std::pair<const char*, Amf>> more = {})
{
    Amf o = object(more);
    o["nick"] = nick;
    return readBaseUser(o);
}

ClanChatData clanData(int32_t id, const char* allianceId = "")
{
    return readClanChatData(object({{"id", Amf(id)}, {"title", Amf("c" + std::to_string(id))},
                                    {"clanAllianceId", Amf(allianceId)}}));
}

std::vector<int32_t> keysOf(const ClanChatDataMap& map)
{
    std::vector<int32_t> keys;
    for (const auto& e : map)
        keys.push_back(e.first);
    return keys;
}

std::vector<int32_t> idsOf(const ClanChatDataMap& map)
{
    std::vector<int32_t> ids;
    for (const auto& e : map)
        ids.push_back(e.second.id());
    return ids;
}

std::vector<std::string> nicksOf(const std::vector<BaseUser>& users)
{
    std::vector<std::string> nicks;
    for (const BaseUser& u : users)
        nicks.push_back(u.nick());
    return nicks;
}

// Delivers the event object of the message through Model and runs the queued
// events.
void deliver(const Amf& message)
{
    std::shared_ptr<BaseEvent> event = createServerEvent(message);
    ASSERT_TRUE(event) << message["evt"].str();
    playertest::deliverAndDispatch(event);
}

class Clan : public ::testing::Test {
protected:
    void SetUp() override
    {
        UserVO& u = World::instance().getUser();
        u.nick = "me";
        u.clan.id = 7;
        u.clan.title = "Own";
    }
    void TearDown() override
    {
        World& w = World::instance();
        w.setReputations({});
        w.setReputationRanks(ReputationRanks());
        w.setClanSettings(ClanSettings());
        w.setEnum({});
        w.setFarms({});
        w.setFarmPoints({});
        w.deleteUser();
        Model::instance()->dispatchQueuedEvents();
    }
    UserVO& me() { return World::instance().getUser(); }
};

TEST(ClanVOModel, MemberRequestAndRoleLists)
{
    ClanVO clan;
    // Join requests: one per nick, the first record kept.
    clan.addJoinRequest(user("a", {{"level", Amf(3)}}));
    clan.addJoinRequest(user("a", {{"level", Amf(9)}}));
    clan.addJoinRequest(user("b"));
    clan.addJoinRequest(user("c"));
    ASSERT_EQ(nicksOf(clan.clanExactions), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(clan.clanExactions[0].level(), 3);
    clan.removeJoinRequest("b");
    clan.removeJoinRequest("zz");
    EXPECT_EQ(nicksOf(clan.clanExactions), (std::vector<std::string>{"a", "c"}));

    // Members: removal takes the first of a nick and keeps the order; the
    // lookup follows every change.
    clan.setMembers({user("x"), user("y", {{"level", Amf(1)}}), user("z"), user("y", {{"level", Amf(2)}})});
    EXPECT_FALSE(clan.removeMember("nobody"));
    EXPECT_EQ(clan.findMember("y")->level(), 1);
    EXPECT_TRUE(clan.removeMember("y"));
    EXPECT_EQ(nicksOf(clan.getMembers()), (std::vector<std::string>{"x", "z", "y"}));
    EXPECT_EQ(clan.findMember("y")->level(), 2);
    EXPECT_EQ(clan.findMember("z"), &clan.getMembers()[1]);
    clan.addMember(user("w"));
    EXPECT_EQ(clan.findMember("w"), &clan.getMembers()[3]);
    EXPECT_EQ(clan.findMember("x"), &clan.getMembers()[0]);

    // Roles by id; a removed or unknown role is gone.
    clan.setRole(readClanRole(object({{"id", Amf("r1")}, {"title", Amf("One")}})));
    clan.setRole(readClanRole(object({{"id", Amf("r1")}, {"title", Amf("Uno")}})));
    clan.setRole(readClanRole(object({{"id", Amf("r2")}})));
    EXPECT_EQ(clan.roles.size(), 2u);
    EXPECT_EQ(clan.findRole("r1")->title(), "Uno");
    clan.removeRole("r2");
    clan.removeRole("r9");
    EXPECT_EQ(clan.findRole("r2"), nullptr);
    EXPECT_EQ(clan.roles.size(), 1u);
}

TEST(ClanVOModel, AllianceRequestsKeepTheirKeysAndNeverOverwrite)
{
    ClanVO clan;
    clan.addSentAllianceRequest(clanData(10));
    clan.addSentAllianceRequest(clanData(11));
    clan.addSentAllianceRequest(clanData(12));
    EXPECT_EQ(keysOf(clan.clanAllianceRequests.my()), (std::vector<int32_t>{0, 1, 2}));
    // Removing the first leaves a gap; the next request goes after the
    // largest key, so the kept request under 2 stays.
    clan.removeSentAllianceRequest(clanData(10));
    EXPECT_EQ(keysOf(clan.clanAllianceRequests.my()), (std::vector<int32_t>{1, 2}));
    clan.addSentAllianceRequest(clanData(13));
    EXPECT_EQ(keysOf(clan.clanAllianceRequests.my()), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(idsOf(clan.clanAllianceRequests.my()), (std::vector<int32_t>{11, 12, 13}));
    clan.removeSentAllianceRequest(clanData(99));
    EXPECT_EQ(clan.clanAllianceRequests.my().size(), 3u);
    // The received list is its own.
    clan.addReceivedAllianceRequest(clanData(20));
    clan.removeReceivedAllianceRequest(clanData(11));
    EXPECT_EQ(idsOf(clan.clanAllianceRequests.toMe()), (std::vector<int32_t>{20}));
}

TEST(ClanVOModel, AllianceWarsAndMembers)
{
    ClanVO clan;
    clan.setClanAllianceId("keep");
    clan.setAlliance({});
    EXPECT_EQ(clan.clanAllianceId, "keep");

    Amf ally = object({{"id", Amf(30)}, {"clanAllianceId", Amf("A1")},
                       {"inWar", object({{"id", Amf(40)}, {"clanAllianceId", Amf("B1")}})},
                       {"members", list({object({{"nick", Amf("al")}})})}});
    Amf noAllianceOpponent = object({{"id", Amf(31)}, {"inWar", object({{"id", Amf(41)}})}});
    AmfLongMap<Alliancer> alliance;
    alliance[31] = readAlliancer(noAllianceOpponent);
    alliance[30] = readAlliancer(ally);
    clan.setAlliance(alliance);
    EXPECT_EQ(clan.clanAllianceId, "A1"); // the first clan by id
    clan.setAlliance(clan.alliance);
    EXPECT_EQ(clan.alliance.size(), 2u);

    EXPECT_TRUE(clan.isAllianceAtWarWith(40));
    EXPECT_TRUE(clan.isAllianceAtWarWith(41));
    EXPECT_FALSE(clan.isAllianceAtWarWith(0));
    EXPECT_TRUE(clan.isAllianceAtWarWithAlliance("B1"));
    EXPECT_FALSE(clan.isAllianceAtWarWithAlliance(""));

    // Members are looked up only in the named allied clan.
    EXPECT_NE(clan.findAllianceMember("al", 30), nullptr);
    EXPECT_EQ(clan.findAllianceMember("al", 31), nullptr);
    clan.setMembers({user("own")});
    EXPECT_EQ(clan.findAllianceMember("own", 30), nullptr);
    EXPECT_TRUE(clan.updateAllianceMember("al", 30, [](BaseUser& u) { u.set<BaseUser::Field::online>(true); }));
    EXPECT_TRUE(clan.findAllianceMember("al", 30)->online());

    clan.clearAllianceWar(30);
    clan.clearAllianceWar(99);
    EXPECT_FALSE(clan.isAllianceAtWarWith(40));
    EXPECT_TRUE(clan.isAllianceAtWarWith(41));
}

TEST(ClanVOModel, RecordCopyAndSharedFarmPoints)
{
    Amf points = Amf::makeArray();
    points["5"] = object({{"seedId", Amf(2)}});
    Amf members = Amf::makeArray();
    members["1"] = object({{"nick", Amf("b")}});
    members["0"] = object({{"nick", Amf("a")}});
    Amf roles = Amf::makeArray();
    roles["x"] = object({{"id", Amf("officer")}, {"title", Amf("Officer")}});
    ClanType record = readClanType(object({{"id", Amf(3)}, {"title", Amf("T")}, {"farmPoints", points},
                                           {"members", members}, {"roles", roles},
                                           {"money", object({{"1", Amf(-5)}, {"2", Amf(7)}})},
                                           {"instanceAttrs", object({{"glory", Amf(2.5)}})},
                                           {"inWar", Amf()}}));
    ClanVO clan;
    clan.setFromClanType(record);
    EXPECT_EQ(clan.getClanId(), 3);
    EXPECT_EQ(clan.getName(), "T");
    EXPECT_EQ(nicksOf(clan.getMembers()), (std::vector<std::string>{"a", "b"}));
    EXPECT_NE(clan.findRole("officer"), nullptr);
    EXPECT_EQ(clan.getMoney(), -5); // not clamped
    EXPECT_EQ(clan.getRealMoney(), 7);
    EXPECT_EQ(clan.getAttr("glory"), 2.5);
    EXPECT_EQ(clan.getAttr("none"), 0.0);
    EXPECT_EQ(clan.isClanInWar(), 1);

    ClanVO copy(clan);
    ASSERT_EQ(copy.farmPoints.size(), 1u);
    EXPECT_FALSE(clan.farmPoints.at(5)->isActive());
    copy.farmPoints.at(5)->update(readHeroFarmPoint(object({{"netItemId", Amf("net")}})));
    EXPECT_TRUE(clan.farmPoints.at(5)->isActive());
    EXPECT_EQ(copy.findMember("b"), &copy.getMembers()[1]);

    ClanVO none;
    EXPECT_EQ(none.getClanId(), 0);
    EXPECT_EQ(none.isClanInWar(), 0);
    EXPECT_EQ(none.getName(), "");
}

TEST_F(Clan, ClanInfoAndAlliance)
{
    UserVO& u = me();
    u.clan.addSentAllianceRequest(clanData(30));
    u.clan.addSentAllianceRequest(clanData(31));
    playertest::ModelRecorder r{Evt::ClanInfo};
    deliver(object({{"evt", Amf("clanInfo")}, {"clanChestSize", Amf(12)}, {"leaderVoteStarted", Amf(true)},
                    {"alliance", list({object({{"id", Amf(30)}, {"clanAllianceId", Amf("AL")}})})}}));
    EXPECT_EQ(u.clan.clanChestSize, 12);
    EXPECT_EQ(u.clan.clanAllianceId, "AL");
    EXPECT_EQ(idsOf(u.clan.clanAllianceRequests.my()), (std::vector<int32_t>{31}));
    ASSERT_EQ(r.seen.size(), 1u);
    EXPECT_FALSE(boost::any_cast<bool>(r.seen[0].second.at("userInfo")));
    EXPECT_TRUE(boost::any_cast<bool>(r.seen[0].second.at("leaderVoteStarted")));

    // Absent keys keep their members; an empty alliance clears the id.
    deliver(object({{"evt", Amf("clanInfo")}, {"alliance", Amf::makeArray()}}));
    EXPECT_EQ(u.clan.clanChestSize, 12);
    EXPECT_TRUE(u.clan.clanAllianceId.empty());
}

TEST_F(Clan, MemberEventsOwnAlliedAndUnknown)
{
    UserVO& u = me();
    u.clan.setMembers({user("a"), user("b")});
    u.clan.addJoinRequest(user("n"));
    Amf ally = object({{"id", Amf(30)}, {"members", list({object({{"nick", Amf("al")}})})}});
    AmfLongMap<Alliancer> alliance;
    alliance[30] = readAlliancer(ally);
    u.clan.alliance = alliance;
    playertest::ModelRecorder r{Evt::ClanMemberInfo, Evt::ClanMemberRemoved, Evt::ClanMemberOnline,
                                Evt::ClanMemberOffline, Evt::ClanMemberUpdated, Evt::ClanCleared};

    deliver(object({{"evt", Amf("clanMemberInfo")}, {"nick", Amf("n")}, {"level", Amf(4)}}));
    deliver(object({{"evt", Amf("clanMemberInfo")}, {"nick", Amf("a")}, {"level", Amf(8)}}));
    EXPECT_EQ(nicksOf(u.clan.getMembers()), (std::vector<std::string>{"a", "b", "n"}));
    EXPECT_EQ(u.clan.findMember("a")->level(), 8);
    EXPECT_TRUE(u.clan.clanExactions.empty());

    deliver(object({{"evt", Amf("clanMemberOnline")}, {"nick", Amf("b")}, {"areaId", Amf(5)}, {"clanId", Amf(7)}}));
    deliver(object({{"evt", Amf("clanMemberOnline")}, {"nick", Amf("al")}, {"areaId", Amf(6)}, {"clanId", Amf(30)}}));
    deliver(object({{"evt", Amf("clanMemberOnline")}, {"nick", Amf("ghost")}, {"areaId", Amf(1)}, {"clanId", Amf(30)}}));
    EXPECT_TRUE(u.clan.findMember("b")->online());
    EXPECT_EQ(u.clan.findMember("b")->areaId(), 5);
    EXPECT_EQ(u.clan.findAllianceMember("al", 30)->areaId(), 6);
    deliver(object({{"evt", Amf("clanMemberOffline")}, {"nick", Amf("b")}, {"clanId", Amf(7)}}));
    EXPECT_FALSE(u.clan.findMember("b")->online());

    deliver(object({{"evt", Amf("clanMemberUpdated")}, {"nick", Amf("b")}, {"clanId", Amf(7)},
                    {"clanRoleId", Amf("officer")}, {"voteAuthority", Amf(3)}}));
    EXPECT_EQ(u.clan.findMember("b")->clanRoleId(), "officer");
    EXPECT_EQ(u.clan.findMember("b")->areaId(), 5); // absent: kept
    deliver(object({{"evt", Amf("clanMemberUpdated")}, {"nick", Amf("ghost")}, {"clanId", Amf(7)},
                    {"areaId", Amf(9)}}));

    // Another's removal, a removal of nobody (no event), then the player's own.
    deliver(object({{"evt", Amf("clanMemberRemoved")}, {"nick", Amf("n")}}));
    deliver(object({{"evt", Amf("clanMemberRemoved")}, {"nick", Amf("nobody")}}));
    EXPECT_EQ(nicksOf(u.clan.getMembers()), (std::vector<std::string>{"a", "b"}));
    deliver(object({{"evt", Amf("clanMemberRemoved")}, {"nick", Amf("me")}}));
    EXPECT_EQ(u.clan.id, 0);
    EXPECT_TRUE(u.clan.getMembers().empty());

    EXPECT_EQ(r.codes(), (std::vector<Evt>{Evt::ClanMemberInfo, Evt::ClanMemberInfo, Evt::ClanMemberOnline,
                                           Evt::ClanMemberOnline, Evt::ClanMemberOnline, Evt::ClanMemberOffline,
                                           Evt::ClanMemberUpdated, Evt::ClanMemberUpdated, Evt::ClanMemberRemoved,
                                           Evt::ClanCleared}));
    // The update's event reads the member back; an unknown one gives zeros.
    const EventParams& updated = r.seen[6].second;
    EXPECT_EQ(boost::any_cast<std::string>(updated.at("clanRoleId")), "officer");
    EXPECT_EQ(boost::any_cast<int32_t>(updated.at("voteAuthority")), 3);
    EXPECT_EQ(boost::any_cast<int32_t>(r.seen[7].second.at("areaId")), 0);
    EXPECT_EQ(boost::any_cast<int32_t>(r.seen[4].second.at("areaId")), 1);
}

TEST_F(Clan, WarsWithAndWithoutAlliancer)
{
    UserVO& u = me();
    playertest::ModelRecorder r{Evt::ClanWarDeclared, Evt::ClanWarStarted, Evt::ClanWarScoreUpdated,
                                Evt::ClanWarFinished};
    EXPECT_EQ(u.isClanInWar(), 0);
    deliver(object({{"evt", Amf("clanWarDeclared")}, {"clanWarStartTime", Amf(100.0)}}));
    EXPECT_EQ(u.clan.clanWarStartTime, 100.0);

    Amf alliance = list({object({{"id", Amf(30)}, {"clanAllianceId", Amf("AL")},
                                 {"inWar", object({{"id", Amf(50)}})}})});
    // An ally's war: the opponent stays, the alliance is replaced.
    deliver(object({{"evt", Amf("clanWarStarted")}, {"alliancer", Amf(30)}, {"alliance", alliance},
                    {"oppClan", object({{"id", Amf(50)}})}}));
    EXPECT_EQ(u.clan.inWar.getId(), 0);
    EXPECT_EQ(u.isClanInWar(), 0);
    EXPECT_EQ(u.clan.clanAllianceId, "AL");
    EXPECT_TRUE(u.clan.isAllianceAtWarWith(50));

    deliver(object({{"evt", Amf("clanWarStarted")}, {"alliancer", Amf(0)}, {"alliance", alliance},
                    {"clanWarFinishTime", Amf(900.0)}, {"oppClan", object({{"id", Amf(60)}})}}));
    EXPECT_EQ(u.clan.inWar.getId(), 60);
    EXPECT_TRUE(u.clan.inWar.getIsActive());
    EXPECT_EQ(u.clan.isClanInWar(), 1);
    EXPECT_EQ(u.isClanInWar(), 1);
    EXPECT_EQ(u.clan.clanWarFinishTime, 900.0);

    Amf score = Amf::makeArray();
    score["7"] = 11;
    score["60"] = 4;
    score["99"] = 1;
    deliver(object({{"evt", Amf("clanWarScoreUpdated")}, {"score", score}}));
    EXPECT_EQ(u.clan.score, 11);
    EXPECT_EQ(u.clan.inWar.getScore(), 4);

    // The ally's war ends first, then the clan's own.
    deliver(object({{"evt", Amf("clanWarFinished")}, {"alliancer", Amf(30)}}));
    EXPECT_FALSE(u.clan.isAllianceAtWarWith(50));
    EXPECT_EQ(u.isClanInWar(), 1);
    deliver(object({{"evt", Amf("clanWarFinished")}, {"alliancer", Amf(0)}}));
    EXPECT_EQ(u.isClanInWar(), 0);
    EXPECT_EQ(u.clan.isClanInWar(), 0);
    EXPECT_FALSE(u.clan.inWar.getIsActive());
    EXPECT_EQ(u.clan.clanWarStartTime, 0.0);
    EXPECT_EQ(r.codes(), (std::vector<Evt>{Evt::ClanWarDeclared, Evt::ClanWarStarted, Evt::ClanWarStarted,
                                           Evt::ClanWarScoreUpdated, Evt::ClanWarFinished, Evt::ClanWarFinished}));
}

TEST_F(Clan, AttributeTotalsAnnounceTheRankCrossed)
{
    World& w = World::instance();
    AmfLongMap<Reputation> reputations;
    reputations[1] = readReputation(object({{"id", Amf(1)}, {"attr", Amf("glory")}, {"isClanReputation", Amf(true)}}));
    reputations[2] = readReputation(object({{"id", Amf(2)}, {"attr", Amf("plain")}}));
    w.setReputations(reputations);
    AmfLongMap<ReputationRank> ranks;
    // Listed out of order: the walk goes by value. Rank 13 and 14 share 130.
    ranks[11] = readReputationRank(object({{"id", Amf(11)}, {"attrValue", Amf(110)}, {"reputationId", Amf(1)}}));
    ranks[10] = readReputationRank(object({{"id", Amf(10)}, {"attrValue", Amf(100)}, {"reputationId", Amf(1)}}));
    ranks[14] = readReputationRank(object({{"id", Amf(14)}, {"attrValue", Amf(130)}, {"reputationId", Amf(1)}}));
    ranks[13] = readReputationRank(object({{"id", Amf(13)}, {"attrValue", Amf(130)}, {"reputationId", Amf(1)}}));
    ranks[20] = readReputationRank(object({{"id", Amf(20)}, {"attrValue", Amf(1)}, {"reputationId", Amf(2)}}));
    w.setReputationRanks(ReputationRanks::fromRanks(ranks));

    struct Case {
        double before;
        int32_t amount;
        std::vector<int32_t> announced;
    };
    const Case cases[] = {
        {90, 30, {11}},  // over 100 and 110: only the highest reached
        {50, 20, {}},    // below the lowest rank
        {95, 5, {10}},   // reaching a rank exactly
        {100, 5, {}},    // no rank crossed
        {105, 25, {13}}, // equal values: the lower id
        {130, -5, {}},   // going down announces nothing
    };
    for (const Case& c : cases) {
        me().clan.instanceAttrs["glory"] = c.before;
        playertest::ModelRecorder r{Evt::ReputationRankReached, Evt::ClanAttrsChanged};
        deliver(object({{"evt", Amf("clanInstanceAddAttr")}, {"glory", Amf(c.amount)}, {"plain", Amf(5)}}));
        std::vector<int32_t> announced;
        for (const auto& seen : r.seen) {
            if (seen.first == Evt::ReputationRankReached)
                announced.push_back(boost::any_cast<int32_t>(seen.second.at("repRankId")));
        }
        EXPECT_EQ(announced, c.announced) << c.before << " + " << c.amount;
        EXPECT_EQ(r.codes().back(), Evt::ClanAttrsChanged);
        EXPECT_EQ(me().clan.getAttr("glory"), c.before + c.amount);
    }
    EXPECT_EQ(me().clan.getAttr("plain"), 30.0);
}

TEST_F(Clan, AllianceRequestsAndTheirTiles)
{
    UserVO& u = me();
    playertest::RecordingColumn column;
    playertest::ModelRecorder r{Evt::ClanAllianceRequest, Evt::ClanAllianceRequestDeclined};
    auto request = [](const char* evt, int32_t from, int32_t to) {
        return object({{"evt", Amf(evt)},
                       {"from", object({{"id", Amf(from)}, {"title", Amf("<b>Foe{smile}</b>")}})},
                       {"to", object({{"id", Amf(to)}})}});
    };
    deliver(request("clanAllianceRequest", 7, 40));  // sent by the player's clan
    deliver(request("clanAllianceRequest", 41, 7));  // received
    deliver(request("clanAllianceRequest", 42, 7));
    EXPECT_EQ(idsOf(u.clan.clanAllianceRequests.my()), (std::vector<int32_t>{40}));
    EXPECT_EQ(idsOf(u.clan.clanAllianceRequests.toMe()), (std::vector<int32_t>{41, 42}));
    ASSERT_EQ(column.names(), (std::vector<std::string>{"clanAlliance:41", "clanAlliance:42"}));
    const NotificationRequests::Tile& tile = column.tiles[0];
    EXPECT_EQ(tile.closeAfter, 180.0);
    ASSERT_EQ(tile.texts.size(), 1u);
    EXPECT_EQ(tile.texts[0].text, "Клан \"" + escapeMarkup("<b>Foe{smile}</b>") + "\" приглашает Ваш клан \"Own\" вступить в альянс");
    EXPECT_EQ(tile.actions.size(), 2u);
    EXPECT_TRUE(bool(tile.onClose));

    // Declined: the asked clan 40 declined ours; we declined 41.
    deliver(request("clanAllianceRequestDeclined", 40, 7));
    deliver(request("clanAllianceRequestDeclined", 7, 41));
    EXPECT_TRUE(u.clan.clanAllianceRequests.my().empty());
    EXPECT_EQ(idsOf(u.clan.clanAllianceRequests.toMe()), (std::vector<int32_t>{42}));
    EXPECT_EQ(r.codes().size(), 5u);
}

TEST_F(Clan, LeaderVoteExactionsChestDissolution)
{
    UserVO& u = me();
    Amf vote = object({{"id", Amf(1)}, {"nick", Amf("new")}});
    u.clan.setMembers({user("old", {{"leader", Amf(true)}, {"vote", vote}, {"voteAuthority", Amf(2)}}),
                       user("new", {{"vote", vote}, {"voteAuthority", Amf(5)}})});
    u.clan.leaderVoteStarted = true;
    deliver(object({{"evt", Amf("clanLeaderVoteResult")},
                    {"oldLeader", object({{"nick", Amf("old")}, {"level", Amf(10)}, {"leader", Amf(true)}})},
                    {"newLeader", object({{"nick", Amf("new")}, {"level", Amf(20)}})}}));
    EXPECT_EQ(u.clan.leader.nick(), "new");
    EXPECT_FALSE(u.clan.findMember("old")->leader());
    EXPECT_EQ(u.clan.findMember("old")->level(), 10);
    EXPECT_TRUE(u.clan.findMember("new")->leader());
    for (const BaseUser& m : u.clan.getMembers()) {
        EXPECT_EQ(m.vote().nick(), "") << m.nick();
        EXPECT_EQ(m.voteAuthority(), 0) << m.nick();
    }
    EXPECT_FALSE(u.clan.leaderVoteStarted);

    deliver(object({{"evt", Amf("clanExaction")}, {"nick", Amf("p")}, {"level", Amf(1)}}));
    deliver(object({{"evt", Amf("clanExaction")}, {"nick", Amf("p")}, {"level", Amf(2)}}));
    ASSERT_EQ(u.clan.clanExactions.size(), 1u);
    EXPECT_EQ(u.clan.clanExactions[0].level(), 1);
    deliver(object({{"evt", Amf("clanExactionDeclined")}, {"nick", Amf("p")}}));
    EXPECT_TRUE(u.clan.clanExactions.empty());

    deliver(object({{"evt", Amf("clanItemInfo")}, {"id", Amf("i1")}, {"itemTplId", Amf(3)},
                    {"place", object({{"chest", Amf(4)}})}}));
    deliver(object({{"evt", Amf("clanItemInfo")}, {"id", Amf("i1")}, {"itemTplId", Amf(3)},
                    {"place", object({{"chest", Amf(6)}})}}));
    EXPECT_EQ(u.clan.items.size(), 1u);
    EXPECT_EQ(u.clan.chestItemCount(), 6);
    deliver(object({{"evt", Amf("clanItemDrop")}, {"id", Amf("i1")}}));
    EXPECT_TRUE(u.clan.items.empty());

    deliver(object({{"evt", Amf("clanRoleInfo")}, {"id", Amf("r")}, {"permissions", object({{"kick", Amf(true)}})}}));
    EXPECT_NE(u.clan.findRole("r"), nullptr);
    deliver(object({{"evt", Amf("clanRoleRemoved")}, {"id", Amf("r")}}));
    EXPECT_EQ(u.clan.findRole("r"), nullptr);

    playertest::ModelRecorder r{Evt::ClanCleared};
    deliver(object({{"evt", Amf("clanDissolved")}}));
    EXPECT_EQ(u.clan.id, 0);
    EXPECT_TRUE(u.clan.getMembers().empty());
    EXPECT_EQ(r.codes(), (std::vector<Evt>{Evt::ClanCleared}));
}

TEST_F(Clan, TradeTrackingAndDescription)
{
    UserVO& u = me();
    playertest::ModelRecorder r{Evt::TradeInfo, Evt::TradeOppMoney, Evt::TradeClosed, Evt::UserTrackingUpdated,
                                Evt::UserTrackingFinished, Evt::ClanDescription, Evt::ClanDescriptionSet};
    deliver(object({{"evt", Amf("tradeInfo")}, {"money", Amf(5)}, {"opp", object({{"money", Amf(3)}})}}));
    EXPECT_TRUE(u.tradeOpen);
    deliver(object({{"evt", Amf("tradeOppMoney")}, {"amount", Amf(9)}}));
    deliver(object({{"evt", Amf("tradeClose")}}));
    EXPECT_FALSE(u.tradeOpen);

    auto tracking = [](const char* nick, int32_t areaId) {
        return object({{"evt", Amf("userTrackingUpdated")}, {"target", object({{"nick", Amf(nick)}})},
                       {"areaId", Amf(areaId)}});
    };
    deliver(tracking("t", 1));
    deliver(tracking("t", 2));
    deliver(tracking("s", 3));
    ASSERT_EQ(u.userTracking.size(), 2u);
    EXPECT_EQ(u.userTracking[0].areaId(), 2);
    deliver(object({{"evt", Amf("userTrackingFinished")}, {"nick", Amf("t")}}));
    ASSERT_EQ(u.userTracking.size(), 1u);
    EXPECT_EQ(u.userTracking[0].target().nick(), "s");

    std::shared_ptr<BaseEvent> described =
        createCommandReply("getClanDescription", object({{"clanDescription", Amf("About us")}}));
    ASSERT_TRUE(described);
    playertest::deliverAndDispatch(described);
    EXPECT_EQ(u.clan.description, "About us");
    EXPECT_EQ(r.codes(), (std::vector<Evt>{Evt::TradeInfo, Evt::TradeOppMoney, Evt::TradeClosed,
                                           Evt::UserTrackingUpdated, Evt::UserTrackingUpdated,
                                           Evt::UserTrackingUpdated, Evt::UserTrackingFinished,
                                           Evt::ClanDescription}));
}

TEST_F(Clan, AreaFarmPointsGoToTheirMaps)
{
    World& w = World::instance();
    w.setEnum({{"farm", {{"clanWar", 5}, {"sidians", 6}, {"lighthouse", 8}}}});
    AmfLongMap<Farm> farms;
    farms[1] = readFarm(object({{"id", Amf(1)}}));
    farms[2] = readFarm(object({{"id", Amf(2)}, {"code", Amf(5)}}));
    farms[3] = readFarm(object({{"id", Amf(3)}, {"code", Amf(8)}}));
    w.setFarms(farms);
    AmfLongMap<FarmPoint> points;
    points[11] = readFarmPoint(object({{"id", Amf(11)}, {"farmId", Amf(1)}}));
    points[12] = readFarmPoint(object({{"id", Amf(12)}, {"farmId", Amf(2)}}));
    points[13] = readFarmPoint(object({{"id", Amf(13)}, {"farmId", Amf(3)}}));
    w.setFarmPoints(points);

    // The second list sets a net on every point, which makes it busy.
    auto info = [](const char* net) {
        Amf farmPoints = Amf::makeArray();
        for (int id : {11, 12, 13, 14})
            farmPoints[std::to_string(id)] = object({{"netItemId", Amf(net)}});
        return object({{"evt", Amf("areaFarmPointsInfo")}, {"farmPoints", farmPoints}});
    };
    UserVO& u = me();
    deliver(info(""));
    EXPECT_EQ(u.areaFarmPoints.size(), 2u); // 11 and 14 (no template: not the clan's)
    ASSERT_EQ(u.clan.areaFarmPoints.size(), 2u);
    std::shared_ptr<UserFarmPointVO> clanPoint = u.clan.areaFarmPoints.at(12);
    std::shared_ptr<UserFarmPointVO> areaPoint = u.areaFarmPoints.at(11);
    deliver(info("net"));
    // The clan's points are updated in place; the others are new objects.
    EXPECT_EQ(u.clan.areaFarmPoints.at(12), clanPoint);
    EXPECT_TRUE(clanPoint->isActive());
    EXPECT_NE(u.areaFarmPoints.at(11), areaPoint);
    EXPECT_TRUE(u.areaFarmPoints.at(11)->isActive());
    EXPECT_FALSE(areaPoint->isActive());
}

TEST_F(Clan, InvitationTile)
{
    UserVO& u = me();
    World::instance().setClanSettings(readClanSettings(object({{"joinCost", Amf(1500000.0)}})));
    playertest::RecordingColumn column;
    auto invite = [](const char* nick, int32_t clanId, const char* title) {
        return object({{"evt", Amf("clanRequest")},
                       {"leader", object({{"nick", Amf(nick)},
                                          {"clan", object({{"id", Amf(clanId)}, {"title", Amf(title)}})}})}});
    };
    u.ignoreList["pest"] = false; // listed with false: still ignored
    deliver(invite("pest", 3, "Any"));
    EXPECT_TRUE(column.tiles.empty());

    deliver(invite("lead", 3, "First"));
    deliver(invite("other", 4, "Else"));
    deliver(invite("lead2", 3, "{b}Bold"));
    ASSERT_EQ(column.names(), (std::vector<std::string>{"clanRequest:4", "clanRequest:3"}));
    const NotificationRequests::Tile& tile = column.tiles[1];
    EXPECT_EQ(tile.icon, "static/data/gui/icons/notification/i_guildInvite.png");
    ASSERT_TRUE(tile.player);
    EXPECT_EQ(tile.player->nick(), "lead2");
    EXPECT_TRUE(tile.player->leader());
    ASSERT_EQ(tile.texts.size(), 1u);
    EXPECT_EQ(tile.texts[0].text, "приглашает в клан " + escapeMarkup("{b}Bold") + "\nНалог: {MONEY 1500000}");
    ASSERT_EQ(tile.actions.size(), 1u);
    EXPECT_EQ(tile.actions[0].caption, "Согласиться");
    EXPECT_TRUE(bool(tile.actions[0].run));
    EXPECT_TRUE(bool(tile.onClose));
}

TEST_F(Clan, MembershipAndPermissionQuestions)
{
    UserVO& u = me();
    Amf grants = object({{"invite", Amf(true)}, {"kick", Amf(false)}});
    u.clan.setRole(readClanRole(object({{"id", Amf("officer")}, {"permissions", grants}})));
    u.clan.setMembers({user("me", {{"clanRoleId", Amf("officer")}}), user("boss", {{"leader", Amf(true)}}),
                       user("lost", {{"clanRoleId", Amf("gone")}})});
    struct Case {
        const char* who;
        const char* permission;
        bool granted;
    };
    const Case cases[] = {
        {"me", "invite", true},   {"me", "kick", false},     {"me", "other", false},
        {"boss", "anything", true}, {"lost", "invite", false}, {"stranger", "invite", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(u.clanMemberHasPermission(user(c.who), c.permission), c.granted) << c.who << " " << c.permission;
    EXPECT_TRUE(u.hasClanPermission("invite"));
    EXPECT_FALSE(u.hasClanPermission("kick"));
    EXPECT_TRUE(u.isClanMember(user("lost")));
    EXPECT_FALSE(u.isClanMember(user("stranger")));
    EXPECT_FALSE(u.isClanLeader());
    u.nick = "boss";
    EXPECT_TRUE(u.isClanLeader());
    EXPECT_TRUE(u.hasClanPermission("kick"));

    // Without a clan nothing holds, whatever the lists still have.
    u.clan.id = 0;
    EXPECT_FALSE(u.isClanMember(user("lost")));
    EXPECT_FALSE(u.isClanLeader());
    EXPECT_FALSE(u.hasClanPermission("invite"));
}

TEST_F(Clan, NoClanNoLeaderForTheExpressions)
{
    UserVO& u = me();
    u.nick.clear();
    u.clan = ClanVO();
    ExpressionContext context;
    context.instance = context.activator = &u;
    Amf form = Amf::makeArray();
    form["func"] = "cond.userClanLeader";
    ExpressionTree tree(form);
    EXPECT_EQ(tree.evaluate(context), 0.0);
    u.nick = "boss";
    u.clan.id = 2;
    u.clan.leader = user("boss");
    EXPECT_EQ(tree.evaluate(context), 1.0);
}

} // namespace clantest
