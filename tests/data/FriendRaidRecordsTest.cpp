#include <gtest/gtest.h>

#include "data/DataTestSupport.h"
#include "data/RecordEvents.h"
#include "data/FriendListEvent.h"
#include "data/NickEvents.h"
#include "data/RaidInfoEvent.h"
#include "data/RaidMemberInfoEvent.h"
#include "data/RaidType.h"

using datatest::array;
using datatest::i;
using datatest::null;
using datatest::object;

TEST(FriendEvents, FriendListKeys)
{
    struct Case {
        const char* what;
        bool send;
        core::Amf friends;
        std::vector<int32_t> keys;
    };
    const Case cases[] = {
        {"array", true, array({object({{"id", i(40)}}), object({{"id", i(41)}})}), {0, 1}},
        {"object by id", true, object({{"40", object({})}, {"x", object({})}, {"41", object({})}}), {40, 41}},
        {"absent", false, core::Amf(), {}},
        {"a text", true, core::Amf("40"), {}},
    };
    for (const Case& c : cases) {
        core::Amf msg = object({{"evt", "friendList"}});
        if (c.send)
            msg["friends"] = c.friends;
        FriendListEvent ev(msg);
        EXPECT_EQ(ev.code, 75);
        std::vector<int32_t> keys;
        for (const auto& f : ev.friends)
            keys.push_back(f.first);
        EXPECT_EQ(keys, c.keys) << c.what;
    }
}

TEST(FriendEvents, PlayerRecordsComeFromTheMessageItself)
{
    core::Amf msg = object({{"evt", "friendInfo"}, {"seq", i(3)}, {"nick", "al"}, {"online", true}});
    FriendInfoEvent info(msg);
    EXPECT_EQ(info.code, 76);
    EXPECT_EQ(info.getRecord().nick(), "al");
    EXPECT_TRUE(info.getRecord().online());
    EXPECT_FALSE(info.getRecord().has<BaseUser::Field::level>());
    EXPECT_FALSE(info.getRecord().has<BaseUser::Field::id>());
    EXPECT_EQ(FriendRequest(msg).code, 74);
    EXPECT_EQ(FriendRequest(msg).getRecord().nick(), "al");
    EXPECT_EQ(UserPubDataReply(msg).code, 164);
    EXPECT_EQ(UserPubDataReply(msg).getRecord().nick(), "al");
}

TEST(MemberEvents, NickEventsOfFriendsAndRaids)
{
    core::Amf withNick = object({{"nick", "al"}});
    core::Amf without = object({{"evt", "x"}});
    EXPECT_EQ(FriendRemovedEvent(withNick).getNick(), "al");
    EXPECT_EQ(FriendRemovedEvent(without).getNick(), "");
    EXPECT_EQ(FriendRemovedEvent(without).code, 77);
    EXPECT_EQ(FriendOnlineEvent(withNick).code, 78);
    EXPECT_EQ(FriendOfflineEvent(withNick).code, 79);
    EXPECT_EQ(RaidMemberRemovedEvent(withNick).code, 83);
    EXPECT_EQ(RaidMemberOnlineEvent(withNick).code, 84);
    EXPECT_EQ(RaidMemberOfflineEvent(withNick).getNick(), "al");
    EXPECT_EQ(RaidMemberOfflineEvent(withNick).code, 85);
    EXPECT_EQ(RaidLeaderChangedEvent(withNick).code, 87);
    EXPECT_EQ(FriendOnlineEvent(object({{"nick", i(12)}})).getNick(), "12");
}

TEST(RaidEvents, RaidInfoAndMemberInfo)
{
    RaidInfoEvent info(object({{"id", i(77)}, {"members", object({{"5", object({{"nick", "al"}})}})}}));
    EXPECT_EQ(info.code, 80);
    EXPECT_EQ(info.getId(), "77");
    EXPECT_EQ(info.getMembers().at(5).nick(), "al");

    RaidMemberInfoEvent member(object({{"nick", "al"}, {"roleId", i(4)}, {"level", "12"}, {"gag", object({{"period", i(60)}})}}));
    EXPECT_EQ(member.code, 82);
    EXPECT_EQ(member.getNick(), "al");
    EXPECT_EQ(member.getLevel(), 12);
    EXPECT_EQ(member.getGag().period(), 60);
    EXPECT_EQ(member.getClan().id(), 0);

    RaidType raid = readRaidType(object({{"id", 3.0}, {"members", array({object({{"id", i(1)}})})}}));
    EXPECT_EQ(raid.getId(), "3.0000");
    EXPECT_EQ(raid.members.at(0).id(), 1);
}
