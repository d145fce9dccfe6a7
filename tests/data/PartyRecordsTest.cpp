#include <gtest/gtest.h>

#include "data/DataTestSupport.h"
#include "data/Money.h"
#include "data/PartyDropModeChangedEvent.h"
#include "data/RecordEvents.h"
#include "data/NickEvents.h"
#include "data/PartyMemberInfoEvent.h"
#include "data/PartyRole.h"
#include "data/PartyVO.h"
#include "data/SeaportSettings.h"
#include "data/World.h"
#include "player/UserVO.h"

using datatest::array;
using datatest::i;
using datatest::null;
using datatest::object;

TEST(Money, ReadsTheTwoMoneyTypes)
{
    struct Case {
        const char* what;
        core::Amf v;
        int32_t one, two;
    };
    const Case cases[] = {
        {"both", object({{"1", i(500)}, {"2", "25"}}), 500, 25},
        {"only the second", object({{"2", i(7)}}), 0, 7},
        {"first null", object({{"1", null()}, {"2", i(1)}}), 0, 1},
        {"a number", i(9), 0, 0},
        {"an array", array({i(1), i(2)}), 0, 0},
    };
    for (const Case& c : cases) {
        Money m = readMoney(c.v);
        EXPECT_EQ(m.getAmount1(), c.one) << c.what;
        EXPECT_EQ(m.getAmount2(), c.two) << c.what;
    }
}

TEST(PartyEvents, PartyInfoItemsAndMembers)
{
    PartyInfo info(object({{"evt", "partyInfo"},
                           {"id", i(55)},
                           {"tplId", i(3)},
                           {"members", object({{"10", object({{"nick", "al"}})}})},
                           {"items", array({object({{"id", "i1"}, {"vote", i(2)}}), object({{"id", "i2"}})})}}));
    EXPECT_EQ(info.code, 88);
    const PartyData& p = info.getRecord();
    EXPECT_EQ(p.id(), "55");
    EXPECT_EQ(p.members().at(10).nick(), "al");
    ASSERT_EQ(p.items().size(), 2u);
    EXPECT_EQ(p.items().at("0").getId(), "i1");
    EXPECT_EQ(p.items().at("0").getVote(), 2);
    EXPECT_EQ(p.items().at("1").getVote(), 0);

    for (const core::Amf& items : {null(), core::Amf()}) {
        core::Amf msg = object({{"id", "p"}});
        if (!items.isUndefined())
            msg["items"] = items;
        PartyInfo bare(msg);
        EXPECT_FALSE(bare.getRecord().has<PartyData::Field::items>());
        EXPECT_TRUE(bare.getRecord().items().empty());
    }

    PartyItemInfoEvent item(object({{"evt", "partyItemInfo"}, {"id", "i9"}, {"itemTplId", i(4)}, {"vote", "3"}}));
    EXPECT_EQ(item.code, 97);
    EXPECT_EQ(item.getRecord().getId(), "i9");
    EXPECT_EQ(item.getRecord().getVote(), 3);
}

TEST(PartyEvents, MemberFamily)
{
    PartyMemberInfoEvent only(object({{"nick", "al"}}));
    EXPECT_EQ(only.code, 90);
    EXPECT_EQ(only.getNick(), "al");
    EXPECT_FALSE(only.getLeader());
    EXPECT_FALSE(only.getOnline());
    EXPECT_EQ(only.getLevel(), 0);
    EXPECT_EQ(only.getRoleId(), 0);
    EXPECT_EQ(only.getGag().period(), 0);
    EXPECT_EQ(only.getClan().title(), "");

    PartyMemberInfoEvent full(object({{"nick", "bo"}, {"leader", i(1)}, {"roleId", "4"}, {"clan", object({{"title", "Crows"}})},
                                      {"punishmentMask", i(6)}, {"chatColor", "#ff0000"}}));
    EXPECT_TRUE(full.getLeader());
    EXPECT_EQ(full.getRoleId(), 4);
    EXPECT_EQ(full.getClan().title(), "Crows");
    EXPECT_EQ(full.getPunishmentMask(), 6);
    EXPECT_EQ(full.getChatColor(), "#ff0000");

    core::Amf nick = object({{"nick", "al"}, {"dropMode", i(2)}});
    EXPECT_EQ(PartyMemberRemovedEvent(nick).code, 91);
    EXPECT_EQ(PartyMemberOnlineEvent(nick).code, 92);
    EXPECT_EQ(PartyMemberOfflineEvent(nick).code, 93);
    EXPECT_EQ(PartyLeaderChangedEvent(nick).code, 95);
    EXPECT_EQ(PartyLeaderChangedEvent(nick).getNick(), "al");
    EXPECT_EQ(PartyDropModeChangedEvent(nick).code, 96);
    EXPECT_EQ(PartyDropModeChangedEvent(nick).getDropMode(), 2);
}

// A crew template 7 with roles 1 (captain-like, code 1), 2, 3 and 4, and one
// role 9 of another template.
class PartyRoles : public ::testing::Test {
protected:
    void SetUp() override
    {
        AmfLongMap<PartyRole> roles;
        auto role = [&](int32_t id, int32_t tpl, int32_t code) {
            roles[id] = readPartyRole(object({{"id", i(id)}, {"partyTplId", i(tpl)}, {"code", i(code)}}));
        };
        role(1, 7, 1);
        role(2, 7, 0);
        role(3, 7, 0);
        role(4, 7, 0);
        role(9, 8, 0);
        World::instance().setPartyRoles(roles);
        World::instance().setSeaportSettings(readSeaportSettings(object({{"partyTplId", i(7)}})));
    }
    void TearDown() override
    {
        World::instance().setPartyRoles({});
        World::instance().setSeaportSettings(SeaportSettings());
    }

    static BaseUser member(const char* nick, int32_t roleId)
    {
        return readBaseUser(object({{"nick", nick}, {"roleId", i(roleId)}}));
    }

    static std::vector<int32_t> ids(const std::vector<const PartyRole*>& roles)
    {
        std::vector<int32_t> out;
        for (const PartyRole* r : roles)
            out.push_back(r->id());
        return out;
    }

    static std::vector<std::string> nicks(const std::vector<const BaseUser*>& users)
    {
        std::vector<std::string> out;
        for (const BaseUser* u : users)
            out.push_back(u->nick());
        return out;
    }
};

TEST_F(PartyRoles, FindMemberRole)
{
    PartyVO party;
    party.setMembers({member("al", 2), member("bo", 0), member("cy", 55), member("al", 3)});
    ASSERT_NE(party.findMemberRole("al"), nullptr);
    EXPECT_EQ(party.findMemberRole("al")->id(), 2);
    EXPECT_EQ(party.findMemberRole("bo"), nullptr);
    EXPECT_EQ(party.findMemberRole("cy"), nullptr);
    EXPECT_EQ(party.findMemberRole("zz"), nullptr);
}

TEST_F(PartyRoles, AssignableRoles)
{
    PartyVO party;
    party.setTplId(7);
    // Role 3 is held by three members, role 4 by two.
    party.setMembers({member("al", 2), member("b1", 3), member("b2", 3), member("b3", 3), member("c1", 4),
                      member("me", 4)});
    UserVO me;
    me.nick = "me";
    BaseUser al = member("al", 2);
    EXPECT_EQ(ids(party.getAssignableRoles(&al, me)), (std::vector<int32_t>{4}));
    // The player himself, by his own nick: his current role 4 is left out.
    EXPECT_EQ(ids(party.getAssignableRoles(nullptr, me)), (std::vector<int32_t>{2}));
    BaseUser stranger = member("zz", 0);
    EXPECT_EQ(ids(party.getAssignableRoles(&stranger, me)), (std::vector<int32_t>{2, 4}));
}

TEST_F(PartyRoles, SwapCandidates)
{
    PartyVO party;
    party.setTplId(7);
    party.setMembers({member("al", 2), member("cap", 1), member("bo", 3), member("none", 0), member("lost", 99)});
    BaseUser al = member("al", 2);

    // The holder of a code-1 role counts only when "al" is a member of the
    // player's clan whose role grants "shipwright" (or its leader).
    auto clanMember = [](const char* nick, const char* roleId, bool leader) {
        return readBaseUser(object({{"nick", nick}, {"clanRoleId", roleId}, {"leader", leader}}));
    };
    auto clanRole = [](const char* id, bool shipwright) {
        core::Amf permissions = core::Amf::makeArray();
        permissions["shipwright"] = shipwright;
        return readClanRole(object({{"id", id}, {"permissions", permissions}}));
    };
    struct Case {
        const char* what;
        int32_t clanId;
        const char* roleId;
        bool leader;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"no clan", 0, "wright", false, {"bo"}},
        {"role grants it", 5, "wright", false, {"cap", "bo"}},
        {"role sets it false", 5, "denied", false, {"bo"}},
        {"role the clan lacks", 5, "lost", false, {"bo"}},
        {"leader", 5, "", true, {"cap", "bo"}},
    };
    for (const Case& c : cases) {
        UserVO me;
        me.nick = "me";
        me.clan.id = c.clanId;
        me.clan.setRole(clanRole("wright", true));
        me.clan.setRole(clanRole("denied", false));
        me.clan.setMembers({clanMember("al", c.roleId, c.leader)});
        EXPECT_EQ(nicks(party.getSwapRoleCandidates(al, me)), c.expected) << c.what;
    }
    // Not a member of the player's clan: nothing grants it.
    UserVO me;
    me.clan.id = 5;
    me.clan.setRole(clanRole("wright", true));
    me.clan.setMembers({clanMember("other", "wright", false)});
    EXPECT_EQ(nicks(party.getSwapRoleCandidates(al, me)), (std::vector<std::string>{"bo"}));

    party.setTplId(8);
    me.clan.setMembers({clanMember("al", "wright", false)});
    EXPECT_TRUE(party.getSwapRoleCandidates(al, me).empty());
}

TEST(PartyVO, ClearEmptiesTheParty)
{
    PartyVO party;
    party.setId("p1");
    party.setTplId(3);
    party.setInstance(true);
    party.setMembers({BaseUser()});
    party.setItems(AmfMap<PartyItem>{{"0", PartyItem()}});
    party.clear();
    EXPECT_EQ(party.getId(), "");
    EXPECT_EQ(party.getTplId(), 0);
    EXPECT_FALSE(party.getInstance());
    EXPECT_TRUE(party.getMembers().empty());
    EXPECT_TRUE(party.getItems().empty());
}
