// The player's clan fed by the local game server over TCP: clan information
// with an alliance, members joining and leaving, roles, a war started, scored
// and finished, an alliance request, a leader vote and a rank crossed; the
// invitation tile's buttons and the clan assault list reach the server's
// command log.

#include "core/Model.h"
#include "data/Reputation.h"
#include "data/ReputationRanks.h"
#include "data/World.h"
#include "features/clan/ClanAssaultList.h"
#include "network/VeskuServer.h"
#include "platform/WritableFolder.h"
#include "player/UserVO.h"
#include "support/GameSession.h"
#include "support/LocalServerProcess.h"
#include "support/LoopbackTcp.h"
#include "support/TestSupport.h"

#include "player/ModelRecorder.h"
#include "player/RecordingColumn.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

namespace clanendtoendtest {

using core::Amf;
using playertest::object;

class ClanEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        World& world = World::instance();
        AmfLongMap<Reputation> reputations;
        reputations[1] =
            readReputation(object({{"id", Amf(1)}, {"attr", Amf("glory")}, {"isClanReputation", Amf(true)}}));
        world.setReputations(reputations);
        AmfLongMap<ReputationRank> ranks;
        for (int32_t id : {100, 110})
            ranks[id] = readReputationRank(
                object({{"id", Amf(id)}, {"attrValue", Amf(id)}, {"reputationId", Amf(1)}}));
        world.setReputationRanks(ReputationRanks::fromRanks(ranks));
    }
    void TearDown() override
    {
        testsupport::resetGameSession();
        World& world = World::instance();
        world.setReputations({});
        world.setReputationRanks(ReputationRanks());
        world.deleteUser();
        Model::instance()->dispatchQueuedEvents();
    }
    // The command log's lines of that command.
    std::vector<std::string> logged(const std::string& name)
    {
        std::ifstream log(dir.file("commands.log"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(log, line);) {
            if (line.rfind(name + " ", 0) == 0)
                lines.push_back(line);
        }
        return lines;
    }
    // The logged command carries "clanId" with that value.
    static bool namesClan(const std::string& line, int32_t clanId)
    {
        return std::regex_search(line, std::regex("clanId[^0-9]*" + std::to_string(clanId) + "([^0-9]|$)"));
    }
    testsupport::TempDir dir;
};

TEST_F(ClanEndToEnd, ClanEventsTilesAndCommands)
{
    std::ofstream(dir.file("scenario.json")) << R"({
        "enterEvents": [
            {"evt": "userInfo", "userState": true, "id": 1001, "nick": "me", "level": 5,
             "clan": {"id": 7, "title": "Own", "members": [{"nick": "me"}, {"nick": "boss", "leader": true}],
                      "leader": {"nick": "boss"}}},
            {"evt": "clanInfo", "clanChestSize": 12,
             "alliance": [{"id": 30, "clanAllianceId": "AL", "members": [{"nick": "ally"}]}]},
            {"evt": "clanRoleInfo", "id": "officer", "title": "Officer", "permissions": {"invite": true, "kick": false}},
            {"evt": "clanMemberInfo", "nick": "me", "clanRoleId": "officer"},
            {"evt": "clanMemberInfo", "nick": "boss", "leader": true, "vote": {"nick": "me"}, "voteAuthority": 2},
            {"evt": "clanMemberInfo", "nick": "newbie", "level": 3},
            {"evt": "clanMemberInfo", "nick": "leaver"},
            {"evt": "clanMemberRemoved", "nick": "leaver"},
            {"evt": "clanMemberOnline", "nick": "ally", "clanId": 30, "areaId": 4},
            {"evt": "clanWarStarted", "alliancer": 0, "clanWarFinishTime": 900,
             "oppClan": {"id": 60, "title": "Foe"},
             "alliance": [{"id": 30, "clanAllianceId": "AL", "members": [{"nick": "ally", "online": true}]}]},
            {"evt": "clanWarScoreUpdated", "score": {"7": 12, "60": 3}},
            {"evt": "clanAllianceRequest", "from": {"id": 41, "title": "Friends"}, "to": {"id": 7}},
            {"evt": "clanInstanceAddAttr", "glory": 120},
            {"evt": "clanRequest", "leader": {"nick": "inviter", "clan": {"id": 3, "title": "Other"}}},
            {"evt": "clanRequest", "leader": {"nick": "second", "clan": {"id": 4, "title": "Fourth"}}}
        ],
        "pushes": [{"afterMs": 200, "events": [
            {"evt": "clanWarFinished", "alliancer": 0, "winner": {"id": 7}},
            {"evt": "clanLeaderVoteResult", "oldLeader": {"nick": "boss"}, "newLeader": {"nick": "newbie", "level": 3}}
        ]}],
        "replies": {"clanAssault": {"assaults": [{"assaultId": 2}]}},
        "commandLog": ")" << dir.file("commands.log") << R"("
    })";
    testsupport::LocalServerProcess server({"--scenario", dir.file("scenario.json")});
    ASSERT_TRUE(server.running());
    platform::setWritableFolderOverride(dir.path());

    playertest::RecordingColumn column;
    playertest::ModelRecorder r{Evt::ClanInfo,          Evt::ClanRoleInfo,     Evt::ClanMemberInfo,
                                Evt::ClanMemberRemoved, Evt::ClanMemberOnline, Evt::ClanWarStarted,
                                Evt::ClanWarScoreUpdated, Evt::ClanAllianceRequest, Evt::ReputationRankReached,
                                Evt::ClanAttrsChanged,  Evt::ClanWarFinished,  Evt::ClanLeaderVoteResult};
    UserVO& user = World::instance().getUser();
    ASSERT_TRUE(testsupport::logInToLocalServer(server));
    // The player as the user information names him, for a model that does not
    // apply it itself.
    user.nick = "me";
    user.clan.id = 7;
    user.clan.title = "Own";
    VeskuServer& vs = VeskuServer::instance();
    vs.enter();
    // The user information's own clan announcement, once the model applies
    // it, is not one of these.
    auto clanCodes = [&] {
        std::vector<Evt> codes;
        for (const auto& seen : r.seen) {
            const auto userInfo = seen.second.find("userInfo");
            if (seen.first == Evt::ClanInfo && userInfo != seen.second.end() && boost::any_cast<bool>(userInfo->second))
                continue;
            codes.push_back(seen.first);
        }
        return codes;
    };
    ASSERT_TRUE(testsupport::pumpUntil([&] { return clanCodes().size() >= 15; }));
    EXPECT_EQ(clanCodes(), (std::vector<Evt>{Evt::ClanInfo, Evt::ClanRoleInfo, Evt::ClanMemberInfo,
                                             Evt::ClanMemberInfo, Evt::ClanMemberInfo, Evt::ClanMemberInfo,
                                             Evt::ClanMemberRemoved, Evt::ClanMemberOnline, Evt::ClanWarStarted,
                                             Evt::ClanWarScoreUpdated, Evt::ClanAllianceRequest,
                                             Evt::ReputationRankReached, Evt::ClanAttrsChanged,
                                             Evt::ClanWarFinished, Evt::ClanLeaderVoteResult}));
    int32_t rankReached = 0;
    for (const auto& seen : r.seen) {
        if (seen.first == Evt::ReputationRankReached)
            rankReached = boost::any_cast<int32_t>(seen.second.at("repRankId"));
    }
    EXPECT_EQ(rankReached, 110);
    const ClanVO& clan = user.clan;
    EXPECT_EQ(clan.id, 7);
    EXPECT_EQ(clan.clanChestSize, 12);
    EXPECT_EQ(clan.clanAllianceId, "AL");
    ASSERT_NE(clan.findAllianceMember("ally", 30), nullptr);
    EXPECT_TRUE(clan.findAllianceMember("ally", 30)->online());
    EXPECT_EQ(clan.findMember("leaver"), nullptr);
    EXPECT_TRUE(user.isClanMember(readBaseUser(object({{"nick", Amf("newbie")}}))));
    EXPECT_TRUE(user.hasClanPermission("invite"));
    EXPECT_FALSE(user.hasClanPermission("kick"));
    EXPECT_EQ(clan.score, 12);
    EXPECT_EQ(clan.getAttr("glory"), 120.0);
    EXPECT_EQ(clan.clanAllianceRequests.toMe().size(), 1u);

    // The war ends and the vote gives the clan a new leader.
    EXPECT_EQ(user.isClanInWar(), 0);
    EXPECT_EQ(clan.inWar.getId(), 0);
    EXPECT_EQ(clan.leader.nick(), "newbie");
    EXPECT_TRUE(clan.findMember("newbie")->leader());
    EXPECT_FALSE(clan.findMember("boss")->leader());
    EXPECT_EQ(clan.findMember("boss")->voteAuthority(), 0);

    // The tiles: the alliance request and two invitations.
    ASSERT_EQ(column.names(),
              (std::vector<std::string>{"clanAlliance:41", "clanRequest:3", "clanRequest:4"}));
    // Accepting the first invitation, closing (declining) the second; the
    // alliance request accepted, then declined.
    column.tiles[1].actions.at(0).run();
    column.tiles[2].onClose();
    column.tiles[0].actions.at(0).run();
    column.tiles[0].actions.at(1).run();
    // Two clan assault lists, each taking only the reply to its own request.
    const BaseUser target = readBaseUser(object({{"nick", Amf("Враг")}}));
    int listedA = 0;
    int listedB = 0;
    ClanAssaultList a(target, [&] { ++listedA; });
    ClanAssaultList b(target, [&] { ++listedB; });
    ASSERT_TRUE(testsupport::pumpUntil([&] { return listedA == 1 && listedB == 1 && vs.waitingCommands.empty(); }));
    EXPECT_NE(a.seq, b.seq);
    EXPECT_EQ(a.assaults.size(), 1u);
    a.start(2);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return vs.waitingCommands.empty() && logged("clanAssault").size() == 3; }));

    const auto accepted = logged("acceptClanRequest");
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_TRUE(namesClan(accepted[0], 3)) << accepted[0];
    EXPECT_FALSE(namesClan(accepted[0], 4)) << accepted[0];
    const auto declined = logged("declineClanRequest");
    ASSERT_EQ(declined.size(), 1u);
    EXPECT_TRUE(namesClan(declined[0], 4)) << declined[0];
    for (const char* answer : {"acceptClanAllianceRequest", "declineClanAllianceRequest"}) {
        const auto lines = logged(answer);
        ASSERT_EQ(lines.size(), 1u) << answer;
        EXPECT_TRUE(namesClan(lines[0], 41)) << lines[0];
    }
    const auto assaults = logged("clanAssault");
    EXPECT_EQ(assaults[0].find("assaultId"), std::string::npos);
    EXPECT_NE(assaults[2].find("Враг"), std::string::npos);
}

} // namespace clanendtoendtest
