// The friends, raid, party and mentors events: the lists in the model, the
// calls that reach the chat users lists only when they exist, and the tiles.

#include "core/Amf.h"
#include "core/Model.h"
#include "data/World.h"
#include "network/VeskuServer.h"
#include "player/ChatUsersRequests.h"
#include "player/UserVO.h"
#include "protocol/ServerEventFactory.h"

#include "player/ModelRecorder.h"
#include "player/RecordingChatUsersLists.h"
#include "player/RecordingColumn.h"

#include <gtest/gtest.h>

#include <map>

namespace socialliststest {

using core::Amf;
using playertest::object;

class SocialLists : public ::testing::Test {
protected:
    void SetUp() override { user().nick = "me"; }
    void TearDown() override
    {
        World::instance().deleteUser();
        Model::instance()->dispatchQueuedEvents();
    }
    static UserVO& user() { return World::instance().getUser(); }
    static Amf person(const char* nick, bool leader = false, bool online = false)
    {
        return object({{"nick", Amf(nick)}, {"leader", Amf(leader)}, {"online", Amf(online)}, {"level", Amf(7)}});
    }
    static Amf members(std::initializer_list<Amf> list)
    {
        Amf map = Amf::makeArray();
        int key = 10;
        for (const Amf& m : list)
            map[std::to_string(key--)] = m; // keys descending: the lists follow key order
        return map;
    }
    // Applies a server event the way the game client hands it over.
    static void push(const char* evt, std::initializer_list<std::pair<const char*, Amf>> fields = {})
    {
        Amf message = object({{"evt", Amf(evt)}});
        for (const auto& f : fields)
            message[f.first] = f.second;
        auto event = createServerEvent(message);
        ASSERT_TRUE(event) << evt;
        playertest::deliverAndDispatch(event);
    }
    static std::vector<std::string> nicks(const std::vector<BaseUser>& list)
    {
        std::vector<std::string> result;
        for (const BaseUser& u : list)
            result.push_back(u.nick() + (u.online() ? "+" : "") + (u.leader() ? "*" : ""));
        return result;
    }
    using Calls = std::vector<std::string>;
};

TEST_F(SocialLists, FriendsAndRaid)
{
    playertest::RecordingLists lists(true);
    UserVO& u = user();
    push("friendList", {{"friends", members({person("b"), person("a")})}});
    EXPECT_EQ(nicks(u.friends), (Calls{"a", "b"}));
    push("friendInfo", {{"nick", Amf("c")}});
    push("friendInfo", {{"nick", Amf("a")}, {"level", Amf(9)}});
    EXPECT_EQ(nicks(u.friends), (Calls{"a+", "b", "c+"})); // upserted by nick, online
    EXPECT_EQ(u.friends[0].level(), 9);
    push("friendOnline", {{"nick", Amf("b")}});
    push("friendOffline", {{"nick", Amf("a")}});
    push("friendOnline", {{"nick", Amf("zz")}});
    push("friendRemoved", {{"nick", Amf("c")}});
    push("friendRemoved", {{"nick", Amf("zz")}});
    EXPECT_EQ(nicks(u.friends), (Calls{"a", "b+"}));
    EXPECT_EQ(lists.take(), (Calls{"1 refresh", "1 row c", "1 buttons", "1 row a", "1 buttons", "1 online b",
                                   "1 offline a", "1 remove c"}));

    push("raidInfo", {{"id", Amf("r1")}, {"members", members({person("x", true), person("me"), person("x")})}});
    EXPECT_EQ(u.raid.id, "r1");
    EXPECT_EQ(nicks(u.raid.members), (Calls{"x", "me", "x*"}));
    push("raidMemberInfo", {{"nick", Amf("me")}, {"online", Amf(true)}, {"chatColor", Amf("gold")}});
    push("raidMemberInfo", {{"nick", Amf("y")}});
    push("raidMemberOnline", {{"nick", Amf("x")}}); // every member of the nick
    push("raidLeaderChanged", {{"nick", Amf("y")}});
    push("raidMemberRemoved", {{"nick", Amf("x")}});
    push("raidMemberRemoved", {{"nick", Amf("nobody")}});
    EXPECT_EQ(nicks(u.raid.members), (Calls{"me+", "x+", "y*"}));
    EXPECT_EQ(u.raid.members[0].chatColor(), "gold");
    EXPECT_EQ(u.raid.members[0].level(), 0); // every field is the event's
    EXPECT_EQ(lists.take(), (Calls{"2 refresh", "2 row me", "2 buttons", "2 row y", "2 buttons", "2 online x",
                                   "2 online x", "2 leader y", "2 buttons", "2 remove x"}));
    playertest::ModelRecorder r{Evt::ChatChannelsChanged};
    push("raidMemberRemoved", {{"nick", Amf("me")}}); // the own nick ends the raid
    EXPECT_TRUE(u.raid.id.empty());
    EXPECT_TRUE(u.raid.members.empty());
    EXPECT_EQ(lists.take(), (Calls{"2 refresh"}));
    ASSERT_EQ(r.seen.size(), 1u);
    EXPECT_FALSE(getAnyValue<bool>(r.seen[0].second, "raid", true));
}

TEST_F(SocialLists, PartyAndItsItems)
{
    playertest::RecordingLists lists(true);
    playertest::ModelRecorder r{Evt::PartyChanged, Evt::PartyInfo, Evt::PartyDropModeChanged, Evt::PartyItemInfo,
                                Evt::PartyItemDropped, Evt::ChatChannelsChanged};
    UserVO& u = user();
    push("partyInfo", {{"id", Amf("p")}, {"members", members({person("me", true), person("x")})},
                       {"items", object({{"i1", object({{"id", Amf("i1")}, {"itemTplId", Amf(3)}})}})}});
    EXPECT_EQ(nicks(u.party.getMembers()), (Calls{"x", "me*"}));
    push("partyMemberInfo", {{"nick", Amf("x")}, {"roleId", Amf(4)}, {"online", Amf(true)}});
    push("partyMemberOffline", {{"nick", Amf("x")}});
    push("partyLeaderChanged", {{"nick", Amf("x")}});
    push("partyMemberRemoved", {{"nick", Amf("nobody")}});
    EXPECT_EQ(nicks(u.party.getMembers()), (Calls{"x*", "me"}));
    EXPECT_EQ(u.party.getMembers()[0].roleId(), 4);
    push("partyDropModeChanged", {{"dropMode", Amf(2)}});
    push("partyItemInfo", {{"id", Amf("i2")}, {"itemTplId", Amf(5)}, {"vote", Amf(1)}});
    push("partyItemDrop", {{"id", Amf("i1")}});
    push("partyItemDrop", {{"id", Amf("i1")}}); // unknown now: nothing raised
    EXPECT_EQ(u.party.getDropMode(), 2);
    ASSERT_EQ(u.party.getItems().size(), 1u);
    EXPECT_EQ(u.party.getItems().at("i2").getVote(), 1);
    EXPECT_EQ(r.codes(), (std::vector<Evt>{Evt::PartyChanged, Evt::PartyDropModeChanged, Evt::PartyItemInfo,
                                           Evt::PartyItemDropped}));
    EXPECT_EQ(getAnyValue<std::string>(r.seen[3].second, "itemId", ""), "i1");
    push("partyMemberRemoved", {{"nick", Amf("x")}});
    EXPECT_EQ(nicks(u.party.getMembers()), (Calls{"me"}));
    EXPECT_EQ(lists.take(), (Calls{"3 row x", "3 buttons", "3 offline x", "3 leader x", "3 buttons", "3 remove x"}));
    push("partyDissolved");
    EXPECT_TRUE(u.party.getId().empty());
    EXPECT_EQ(lists.take(), (Calls{"3 clear", "3 buttons"}));
}

TEST_F(SocialLists, WithoutTheChatUsersWindowOnlyTheModelChanges)
{
    playertest::RecordingLists lists(false);
    UserVO& u = user();
    push("friendList", {{"friends", members({person("a")})}});
    push("friendOnline", {{"nick", Amf("a")}});
    push("raidInfo", {{"id", Amf("r")}, {"members", members({person("x")})}});
    push("raidLeaderChanged", {{"nick", Amf("x")}});
    push("partyInfo", {{"id", Amf("p")}, {"members", members({person("y")})}});
    push("partyMemberInfo", {{"nick", Amf("z")}});
    push("partyMemberRemoved", {{"nick", Amf("me")}});
    EXPECT_EQ(nicks(u.friends), (Calls{"a+"}));
    EXPECT_EQ(nicks(u.raid.members), (Calls{"x*"}));
    EXPECT_TRUE(u.party.getMembers().empty());
    EXPECT_TRUE(lists.calls.empty());
}

TEST_F(SocialLists, MentorsGroup)
{
    playertest::RecordingColumn column;
    playertest::ModelRecorder r{Evt::MentorsUpdated, Evt::MentorsCleared, Evt::MentorsTicketAdded,
                                Evt::MentorsTicketClosed};
    UserVO& u = user();
    const auto updates = [&] {
        std::vector<std::string> result;
        for (const auto& s : r.seen) {
            const std::string type = getAnyValue<std::string>(s.second, "type", "");
            const std::string nick = getAnyValue<std::string>(s.second, "nick", "");
            result.push_back(std::to_string(int(s.first)) + (type.empty() ? "" : " " + type) +
                             (nick.empty() ? "" : " " + nick));
        }
        r.seen.clear();
        return result;
    };
    const auto texts = [&] {
        std::vector<std::string> result;
        for (const auto& tile : column.tiles)
            result.push_back(tile.kind + ": " + (tile.texts.empty() ? "" : tile.texts[0].text));
        column.tiles.clear();
        return result;
    };
    push("mentorsInfo", {{"id", Amf("m")}, {"members", members({person("b", true), person("me")})}});
    push("mentorsMemberInfo", {{"nick", Amf("c")}, {"m_level", Amf(3)}, {"m_online", Amf(true)}});
    push("mentorsMemberOnline", {{"nick", Amf("b")}});
    push("mentorsMemberOnline", {{"nick", Amf("me")}}); // no tile for the player
    push("mentorsMemberOffline", {{"nick", Amf("ghost")}}); // nothing at all
    push("mentorsMemberOffline", {{"nick", Amf("c<b>")}}); // unknown too
    EXPECT_EQ(nicks(u.mentors), (Calls{"me+", "b+*", "c+"}));
    EXPECT_EQ(u.mentors[2].level(), 3);
    EXPECT_EQ(updates(), (Calls{"133 mentorsInfo", "133 mentorsMemberInfo", "133 mentorsMemberOnline b",
                                "133 mentorsMemberOnline me"}));
    EXPECT_EQ(texts(), (Calls{"message: Хранитель b появился online"}));

    push("mentorsLeaderChanged", {{"nick", Amf("c")}});
    EXPECT_EQ(nicks(u.mentors), (Calls{"me+", "b+", "c+*"}));
    push("mentorsLeaderChanged", {{"nick", Amf("me")}});
    push("mentorsLeaderChanged", {{"nick", Amf("n{o}")}}); // clears the first leader, sets none
    EXPECT_EQ(nicks(u.mentors), (Calls{"me+", "b+", "c+"}));
    EXPECT_EQ(updates(), (Calls{"133 mentorsLeaderChanged c", "133 mentorsLeaderChanged me",
                                "133 mentorsLeaderChanged n{o}"}));
    EXPECT_EQ(texts(), (Calls{"message: c назначен новым лидером Хранителей",
                              "message: Вы назначены новым лидером Хранителей",
                              "message: n\x1F{o} назначен новым лидером Хранителей"}));

    push("mentorsTicketAdded", {{"id", Amf(8)}, {"msg", Amf("help")}});
    push("mentorsTicketClosed", {{"id", Amf(8)}});
    push("mentorsMemberRemoved", {{"nick", Amf("b")}});
    push("mentorsMemberRemoved", {{"nick", Amf("b")}});
    EXPECT_EQ(nicks(u.mentors), (Calls{"me+", "c+"}));
    push("mentorsMemberRemoved", {{"nick", Amf("me")}});
    EXPECT_TRUE(u.mentors.empty());
    EXPECT_EQ(updates(), (Calls{"136", "137", "133 mentorsMemberRemoved b", "134"}));
}

TEST_F(SocialLists, RequestTiles)
{
    playertest::RecordingColumn column;
    UserVO& u = user();
    u.ignoreList["pest"] = true;
    push("friendRequest", {{"nick", Amf("a")}, {"level", Amf(1)}});
    push("friendRequest", {{"nick", Amf("b")}});
    push("friendRequest", {{"nick", Amf("a")}, {"level", Amf(2)}});
    push("friendRequest", {{"nick", Amf("pest")}});
    push("partyRequest", {{"id", Amf("p1")}, {"nick", Amf("x")}, {"expireTime", Amf(30.0)},
                          {"members", members({person("y"), person("x")})}});
    push("partyRequest", {{"id", Amf("p1")}, {"nick", Amf("x")}, {"members", members({person("x")})}});
    push("partyRequest", {{"id", Amf("p2")}, {"nick", Amf("nobody")}, {"members", members({person("x")})}});
    push("raidRequest", {{"id", Amf("r1")}, {"nick", Amf("x")}, {"members", members({person("x")})}});
    push("raidRequest", {{"id", Amf("r2")}, {"nick", Amf("pest")}, {"members", members({person("pest")})}});
    push("mentorsRequest", {{"nick", Amf("m")}, {"members", members({person("m")})}});
    push("mentorsRequest", {{"nick", Amf("n")}, {"expireTime", Amf(5.0)}, {"members", members({person("n")})}});
    std::vector<std::string> shown;
    for (const auto& tile : column.tiles)
        shown.push_back(tile.kind + " " + tile.textKey + " " + (tile.player ? tile.player->nick() : ""));
    EXPECT_EQ(shown, (Calls{"friendRequest b b", "friendRequest a a", "partyRequest p1 x", "raidRequest r1 x",
                            "mentorsRequest  n"}));
    EXPECT_EQ(column.tiles[1].player->level(), 2);
    EXPECT_EQ(column.tiles[4].closeAfter, 5.0);
    EXPECT_EQ(column.tiles[2].members->size(), 1u);
    ASSERT_EQ(column.tiles[2].actions.size(), 2u);
    EXPECT_EQ(column.tiles[2].actions[0].caption, "Состав группы");
    EXPECT_EQ(column.tiles[2].actions[1].caption, "Согласиться");
    EXPECT_TRUE(column.tiles[0].onClose);
}

} // namespace socialliststest
