#include <gtest/gtest.h>

#include "data/AddAttr.h"
#include "data/RecordEvents.h"
#include "data/ClanInstanceAddAttr.h"
#include "data/ClanMemberOfflineEvent.h"
#include "data/ClanMemberOnlineEvent.h"
#include "data/NickEvents.h"
#include "data/ClanWarDeclared.h"
#include "data/ClanWarScoreUpdated.h"
#include "data/DataTestSupport.h"

using datatest::array;
using datatest::i;
using datatest::null;
using datatest::object;

TEST(AttrEvents, EveryMemberButEvtSeqAndTime)
{
    struct Case {
        const char* what;
        core::Amf msg;
        AmfMap<int32_t> attrs;
    };
    const Case cases[] = {
        {"two attributes", object({{"evt", "addAttr"}, {"seq", i(4)}, {"time", 1.5}, {"str", i(5)}, {"agi", "12"}}),
         {{"agi", 12}, {"str", 5}}},
        {"status stays", object({{"evt", "addAttr"}, {"status", true}, {"hp", 2.5}}), {{"hp", 2}, {"status", 1}}},
        {"nothing else", object({{"evt", "addAttr"}}), {}},
        {"not an object", i(4), {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AddAttr(c.msg).getAttributes(), c.attrs) << c.what;
        EXPECT_EQ(ClanInstanceAddAttr(c.msg).getAttributes(), c.attrs) << c.what;
    }
    EXPECT_EQ(AddAttr(object({})).code, 46);
    EXPECT_EQ(ClanInstanceAddAttr(object({})).code, 130);
}

TEST(ClanEvents, WarDeclaredAndScore)
{
    ClanWarDeclared declared(object({{"clanWarStartTime", i(1000)}}));
    EXPECT_EQ(declared.code, 126);
    EXPECT_EQ(declared.getClanWarStartTime(), 1000.0);
    ClanWarScoreUpdated score(object({{"score", object({{"11", i(3)}, {"12", "4"}, {"x", i(9)}})}}));
    EXPECT_EQ(score.code, 129);
    EXPECT_EQ(score.getScore(), (AmfLongMap<int32_t>{{11, 3}, {12, 4}}));
}

TEST(ClanEvents, MemberFamily)
{
    core::Amf msg = object({{"evt", "clanMemberInfo"}, {"nick", "al"}, {"level", i(30)}, {"areaId", i(5)}, {"clanId", "9"}});
    ClanMemberInfoEvent info(msg);
    EXPECT_EQ(info.code, 119);
    EXPECT_EQ(info.getRecord().nick(), "al");
    EXPECT_EQ(info.getRecord().level(), 30);
    EXPECT_EQ(ClanExactionEvent(msg).code, 134);
    EXPECT_EQ(ClanExactionEvent(msg).getRecord().nick(), "al");
    EXPECT_EQ(ClanExactionDeclinedEvent(msg).code, 135);

    ClanMemberOnlineEvent online(msg);
    EXPECT_EQ(online.code, 121);
    EXPECT_EQ(online.getNick(), "al");
    EXPECT_EQ(online.getAreaId(), 5);
    EXPECT_EQ(online.getClanId(), 9);
    ClanMemberOfflineEvent offline(object({{"nick", "al"}}));
    EXPECT_EQ(offline.code, 122);
    EXPECT_EQ(offline.getClanId(), 0);
    EXPECT_EQ(ClanMemberRemovedEvent(msg).code, 120);
    EXPECT_EQ(ClanMemberRemovedEvent(msg).getNick(), "al");
}
