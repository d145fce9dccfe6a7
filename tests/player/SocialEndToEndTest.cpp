// The chat and the social lists fed by the local game server over TCP: chat
// users and messages routed into recording tabs, friends, raid, party and
// mentors events into the model, the recording lists and tiles, and a
// request tile's answer reaching the server.

#include "core/Model.h"
#include "data/ChatChannel.h"
#include "data/ChatMessage.h"
#include "data/World.h"
#include "network/VeskuServer.h"
#include "platform/WritableFolder.h"
#include "player/UserVO.h"
#include "support/GameSession.h"
#include "support/LocalServerProcess.h"
#include "support/LoopbackTcp.h"
#include "support/TestSupport.h"

#include "player/ModelRecorder.h"
#include "player/RecordingChatPanel.h"
#include "player/RecordingChatUsersLists.h"
#include "player/RecordingColumn.h"

#include <gtest/gtest.h>

#include <fstream>

namespace socialendtoendtest {

using core::Amf;
using playertest::object;

class SocialEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        World& w = World::instance();
        w.setEnum({{"chatChannel", {{"user", 1}}}});
        w.setChatChannels({{2, readChatChannel(object({{"channel", Amf(2)}, {"bit", Amf(1)}}))},
                           {3, readChatChannel(object({{"channel", Amf(3)}, {"bit", Amf(2)}}))}});
    }
    void TearDown() override
    {
        testsupport::resetGameSession();
        World& w = World::instance();
        w.setEnum({});
        w.setChatChannels({});
        Model::instance()->dispatchQueuedEvents();
    }
    testsupport::TempDir dir;
};

TEST_F(SocialEndToEnd, ChatAndSocialListsFromTheServer)
{
    std::ofstream(dir.file("scenario.json")) << R"({
        "commandLog": ")" << dir.file("commands.log") << R"(",
        "enterEvents": [
            {"evt": "chatUsers", "users": [{"id": 5, "nick": "Ann"}, {"id": 6, "nick": "Bob"}]},
            {"evt": "chatUsersDiff", "usersIn": [{"id": 7, "nick": "Cid"}], "usersOut": [6]},
            {"evt": "friendList", "friends": [{"nick": "Ann"}, {"nick": "Bob"}]},
            {"evt": "raidInfo", "id": "r1", "members": [{"nick": "Ann", "leader": true}, {"nick": "Me"}]},
            {"evt": "partyInfo", "id": "p1", "members": [{"nick": "Me", "leader": true}, {"nick": "Bob"}]},
            {"evt": "mentorsInfo", "id": "m", "members": [{"nick": "Ann"}, {"nick": "Me"}]},
            {"evt": "chatMessage", "from": "Ann", "channel": 2, "msg": "hello", "to": ["Me:1"]},
            {"evt": "chatMessage", "from": "Bob", "channel": 3, "msg": "<b>loud</b>"}
        ],
        "pushes": [{"afterMs": 300, "events": [
            {"evt": "friendRequest", "nick": "Dan", "level": 4},
            {"evt": "friendOnline", "nick": "Ann"},
            {"evt": "friendRemoved", "nick": "Bob"},
            {"evt": "raidMemberInfo", "nick": "Cid", "online": true},
            {"evt": "raidLeaderChanged", "nick": "Cid"},
            {"evt": "partyMemberRemoved", "nick": "Bob"},
            {"evt": "partyItemInfo", "id": "i1", "itemTplId": 3, "vote": 2},
            {"evt": "mentorsMemberOnline", "nick": "Ann"},
            {"evt": "mentorsMemberRemoved", "nick": "Me"},
            {"evt": "chatMessage", "from": "Cid", "channel": 1, "msg": "psst", "to": ["Me"]}
        ]}]
    })";
    testsupport::LocalServerProcess server({"--scenario", dir.file("scenario.json")});
    ASSERT_TRUE(server.running());
    platform::setWritableFolderOverride(dir.path());

    // Tab 0 (current) shows channel 2, tab 1 every channel.
    playertest::RecordingChatPanel panel({{0, 1, {}, true}, {1, 3, {}, true}});
    playertest::RecordingLists lists(true);
    playertest::RecordingColumn column;
    playertest::ModelRecorder r{Evt::ChatUsers, Evt::ChatUsersDiff, Evt::PartyChanged, Evt::PartyItemInfo,
                                Evt::MentorsUpdated, Evt::MentorsCleared};
    UserVO& user = World::instance().getUser();
    user.nick = "Me";

    ASSERT_TRUE(testsupport::logInToLocalServer(server));
    VeskuServer& vs = VeskuServer::instance();
    vs.enter();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return panel.tabs[1].messages.size() >= 2; }));

    ASSERT_EQ(user.chat.chatUsers.size(), 2u);
    EXPECT_EQ(user.chat.chatUsers.at(7).nick(), "Cid");
    EXPECT_EQ(user.chat.chatUsers.count(6), 0u);
    EXPECT_EQ(panel.messages(0), (std::vector<std::string>{"hello"}));
    EXPECT_EQ(panel.messages(1), (std::vector<std::string>{"hello", "<b>loud</b>"}));
    EXPECT_EQ(panel.lines, (std::vector<std::string>{"hello"}));
    EXPECT_EQ(panel.tabs[1].unreadCount, 2);
    EXPECT_EQ(panel.notice, "Есть сообщения адресованные вам!");
    EXPECT_EQ(panel.badge, "!");
    EXPECT_EQ(user.friends.size(), 2u);
    EXPECT_EQ(user.raid.id, "r1");
    EXPECT_EQ(user.party.getId(), "p1");
    EXPECT_EQ(user.mentors.size(), 2u);

    ASSERT_TRUE(testsupport::pumpUntil([&] { return panel.tabs[1].messages.size() >= 3; }));
    testsupport::pumpFor(0.05);
    // Friends: Ann online, Bob gone, Dan asking.
    ASSERT_EQ(user.friends.size(), 1u);
    EXPECT_TRUE(user.friends[0].online());
    // Raid: Cid joined and leads.
    ASSERT_EQ(user.raid.members.size(), 3u);
    EXPECT_EQ(user.raid.members[2].nick(), "Cid");
    EXPECT_TRUE(user.raid.members[2].leader());
    EXPECT_FALSE(user.raid.members[0].leader());
    // Party: Bob left, an item to vote on.
    ASSERT_EQ(user.party.getMembers().size(), 1u);
    EXPECT_EQ(user.party.getItems().at("i1").getVote(), 2);
    // Mentors: the player left the group.
    EXPECT_TRUE(user.mentors.empty());
    // A private message reaches both tabs (the user channel) and is not
    // counted unread.
    EXPECT_EQ(panel.messages(0).back(), "psst");
    EXPECT_EQ(panel.tabs[1].unreadCount, 2);
    EXPECT_EQ(lists.calls,
              (std::vector<std::string>{"1 refresh", "2 refresh", "1 online Ann", "1 remove Bob", "2 row Cid",
                                        "2 buttons", "2 leader Cid", "2 buttons", "3 remove Bob"}));
    EXPECT_EQ(r.codes(), (std::vector<Evt>{Evt::ChatUsers, Evt::ChatUsersDiff, Evt::PartyChanged,
                                           Evt::MentorsUpdated, Evt::PartyItemInfo, Evt::MentorsUpdated,
                                           Evt::MentorsCleared}));
    std::vector<std::string> tiles;
    for (const auto& tile : column.tiles)
        tiles.push_back(tile.kind + " " + (tile.texts.empty() ? "" : tile.texts[0].text));
    EXPECT_EQ(tiles, (std::vector<std::string>{"friendRequest предлагает дружбу",
                                               "message Хранитель Ann появился online"}));

    // Accepting the friendship reaches the server with the sender's nick.
    ASSERT_EQ(column.tiles[0].actions.size(), 1u);
    column.tiles[0].actions[0].run();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return vs.waitingCommands.empty(); }));
    std::ifstream log(dir.file("commands.log"));
    std::vector<std::string> accepted;
    for (std::string line; std::getline(log, line);) {
        if (line.rfind("acceptFriendRequest ", 0) == 0)
            accepted.push_back(line);
    }
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_NE(accepted[0].find("Dan"), std::string::npos) << accepted[0];
}

} // namespace socialendtoendtest
