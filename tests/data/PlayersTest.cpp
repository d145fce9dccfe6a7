#include <gtest/gtest.h>

#include <list>

#include "data/Action.h"
#include "data/BaseUser.h"
#include "data/ChatMessage.h"
#include "data/ChatUsers.h"
#include "data/ChatUsersDiff.h"
#include "data/DataTestSupport.h"
#include "data/DicePlayer.h"
#include "data/HealInfoReply.h"
#include "data/ProcessResultsEvent.h"
#include "data/ReputationRank.h"

using datatest::array;
using datatest::i;
using datatest::null;
using datatest::object;

TEST(BaseUser, FieldsNestedRecordsAndTables)
{
    BaseUser only = readBaseUser(object({{"id", i(7)}, {"nick", "Ann"}}));
    EXPECT_EQ(only.amfRecord().entryCount(), 2u);
    EXPECT_TRUE(only.has<BaseUser::Field::id>());
    EXPECT_TRUE(only.has<BaseUser::Field::nick>());
    EXPECT_EQ(only.gag().period(), 0);
    EXPECT_FALSE(only.buffs());

    struct TextCase {
        core::Amf value;
        const char* text;
    };
    const TextCase texts[] = {{i(12), "12"}, {core::Amf(12.0), "12.0000"}, {core::Amf("r1"), "r1"}};
    for (const auto& c : texts) {
        BaseUser u = readBaseUser(object({{"raidId", c.value}, {"partyId", c.value}, {"fightId", c.value},
                                          {"clanRoleId", c.value}}));
        EXPECT_EQ(u.raidId(), c.text);
        EXPECT_EQ(u.partyId(), c.text);
        EXPECT_EQ(u.fightId(), c.text);
        EXPECT_EQ(u.clanRoleId(), c.text);
    }

    BaseUser full = readBaseUser(object({
        {"gag", object({{"period", i(60)}, {"reason", "spam"}})},
        {"buffs", object({})},
        {"vote", null()},
        {"fight", object({{"fightId", "f1"}, {"assaultId", i(3)}})},
        {"achievements", array({object({{"id", i(5)}}), object({{"id", i(9)}, {"score", i(2)}})})},
        {"gifts", object({{"4", object({{"giftTplId", i(8)}, {"note", "hi"}})}})},
        {"medals", array({i(1), i(2)})},
    }));
    EXPECT_EQ(full.gag().period(), 60);
    EXPECT_EQ(full.gag().reason(), "spam");
    ASSERT_TRUE(full.buffs());
    EXPECT_TRUE(full.buffs()->empty());
    EXPECT_FALSE(full.has<BaseUser::Field::vote>());
    EXPECT_EQ(full.vote().nick(), "");
    EXPECT_EQ(full.fight().fightId(), "f1");
    EXPECT_EQ(full.fight().assaultId(), 3);
    ASSERT_EQ(full.achievements().size(), 2u);
    EXPECT_EQ(full.achievements().at(1).score(), 2); // by position, not by id
    EXPECT_EQ(full.gifts().at(4).note(), "hi");
    EXPECT_EQ(full.medals(), (AmfLongMap<int32_t>{{0, 1}, {1, 2}}));
    EXPECT_EQ(BaseUser::FieldCount, 43u);

    BaseUser nullBuffs = readBaseUser(object({{"buffs", null()}}));
    EXPECT_FALSE(nullBuffs.buffs());
    BaseUser numberBuffs = readBaseUser(object({{"buffs", i(1)}}));
    ASSERT_TRUE(numberBuffs.buffs());
    EXPECT_TRUE(numberBuffs.buffs()->empty());

    // Copies are deep.
    BaseUser copy = full;
    copy.set<BaseUser::Field::gag>(BaseUser::Gag());
    EXPECT_EQ(full.gag().period(), 60);
    EXPECT_EQ(copy.gag().period(), 0);
}

TEST(Action, TitlePresenceMakesTheActionActive)
{
    struct Case {
        core::Amf source;
        bool active;
        std::string title;
        double finishTime;
        bool userInterrupt;
    };
    const Case cases[] = {
        {object({{"title", null()}}), true, "", 0.0, false},
        {object({{"title", "Fishing"}, {"finishTime", i(90)}}), true, "Fishing", 90.0, false},
        {object({{"finishTime", i(90)}}), false, "", 0.0, false},
        {object({{"userInterrupt", i(1)}}), false, "", 0.0, true},
        {object({{"userInterrupt", null()}, {"title", i(3)}}), true, "3", 0.0, false},
        {core::Amf("x"), false, "", 0.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source.dump());
        Action a = Action::fromAmf(c.source);
        EXPECT_EQ(a.getActive(), c.active);
        EXPECT_EQ(a.getTitle(), c.title);
        EXPECT_EQ(a.getFinishTime(), c.finishTime);
        EXPECT_EQ(a.getUserInterrupt(), c.userInterrupt);
    }
}

TEST(ReputationRank, EqualValuesKeepTheirOrder)
{
    std::list<ReputationRank> ranks;
    int32_t id = 1;
    for (int32_t value : {300, 100, 100}) {
        ranks.push_back(readReputationRank(object({{"id", i(id++)}, {"attrValue", i(value)}})));
    }
    ranks.push_back(readReputationRank(object({{"id", i(id++)}}))); // absent value: 0
    ranks.sort(reputationRankBefore);
    std::vector<int32_t> order;
    for (const auto& r : ranks)
        order.push_back(r.id());
    EXPECT_EQ(order, (std::vector<int32_t>{4, 2, 3, 1}));
}

TEST(Chat, UsersListFollowsTheEvents)
{
    AmfLongMap<BaseUser> list;
    ChatUsers all(object({{"users", array({object({{"id", i(5)}, {"nick", "a"}}),
                                           object({{"id", i(9)}, {"nick", "b"}}),
                                           object({{"id", i(3)}, {"nick", "c"}})})}}));
    EXPECT_EQ(all.code, 142);
    all.applyTo(list);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(list.at(9).nick(), "b"); // stored under the player's own id

    struct Case {
        core::Amf usersOut;
        std::vector<int32_t> remaining;
    };
    const Case cases[] = {
        {array({i(5), i(9)}), {3}},
        {object({{"3", i(9)}}), {3, 5}}, // the value names the player, not the key
        {object({{"x", i(5)}}), {3, 5, 9}},
    };
    for (const auto& c : cases) {
        AmfLongMap<BaseUser> l = list;
        ChatUsersDiff diff(object({{"usersOut", c.usersOut}}));
        EXPECT_EQ(diff.code, 143);
        diff.applyTo(l);
        std::vector<int32_t> ids;
        for (const auto& u : l)
            ids.push_back(u.first);
        EXPECT_EQ(ids, c.remaining);
    }

    ChatUsersDiff both(object({{"usersOut", array({i(9)})},
                               {"usersIn", object({{"0", object({{"id", i(9)}, {"nick", "b2"}})}})}}));
    both.applyTo(list);
    EXPECT_EQ(list.at(9).nick(), "b2");
}

TEST(Chat, MessagesAndNotices)
{
    ChatMessage m(object({{"msg", i(42)}, {"msgTime", "1700000000.5"}, {"from", "Ann"},
                          {"to", array({core::Amf("Bo"), core::Amf("Cy")})}, {"notice", true}}));
    EXPECT_EQ(m.code, 144);
    EXPECT_EQ(m.getMsg(), "42");
    EXPECT_DOUBLE_EQ(m.getMsgTime(), 1700000000.5);
    EXPECT_EQ(m.getTo(), (AmfLongMap<std::string>{{0, "Bo"}, {1, "Cy"}}));
    EXPECT_EQ(m.getChannel(), 0);
    EXPECT_FALSE(m.getRed());
    EXPECT_FALSE(m.getNotice());
    EXPECT_FALSE(m.getNoReport());

    ChatMessage notice;
    EXPECT_EQ(notice.code, 144);
    EXPECT_TRUE(notice.getMsg().empty());
    EXPECT_TRUE(notice.data.isUndefined());
}

TEST(DicePlayer, GameMembersCountWhenPresent)
{
    DicePlayer p = DicePlayer::fromAmf(object({{"nick", "Ann"}, {"level", i(12)},
                                               {"rolls", array({array({i(1), i(4)}), array({i(6)})})},
                                               {"looser", "1"}, {"winner", "true"}, {"score", null()}}));
    EXPECT_EQ(p.nick(), "Ann");
    EXPECT_EQ(p.level(), 12);
    ASSERT_TRUE(p.getRolls());
    EXPECT_EQ(*p.getRolls(), (AmfLongMap<AmfLongMap<int32_t>>{{0, {{0, 1}, {1, 4}}}, {1, {{0, 6}}}}));
    EXPECT_FALSE(p.getNextRollDices());
    EXPECT_TRUE(p.getLooser());
    EXPECT_FALSE(p.getWinner());
    EXPECT_EQ(p.getScore(), 0);

    DicePlayer n = DicePlayer::fromAmf(object({{"nextRollDices", null()}, {"rolls", i(3)}}));
    ASSERT_TRUE(n.getNextRollDices());
    EXPECT_TRUE(n.getNextRollDices()->empty());
    ASSERT_TRUE(n.getRolls());
    EXPECT_TRUE(n.getRolls()->empty());

    DicePlayer none = DicePlayer::fromAmf(i(5));
    EXPECT_EQ(none.amfRecord().entryCount(), 0u);
    EXPECT_FALSE(none.getRolls());
    EXPECT_FALSE(none.getBot());
    AmfLongMap<DicePlayer> table = readAmfLongMap<DicePlayer>(array({object({{"score", i(3)}})}));
    EXPECT_EQ(table.at(0).getScore(), 3);
}

TEST(HealAndProcessResults, MissingMembersGiveDefaultsAndOptionalsTellAbsence)
{
    HealInfoReply empty(object({}));
    EXPECT_EQ(empty.code, 55);
    EXPECT_TRUE(empty.getInjuries().empty());
    EXPECT_EQ(empty.getHealMult(), 0);
    EXPECT_EQ(empty.getHealRank(), 0);
    EXPECT_EQ(empty.getMyHealRank(), 0);
    HealInfoReply heal(object({{"injuries", object({{"3", object({{"injuryId", i(8)}})}})}, {"healRank", "2"}}));
    EXPECT_EQ(heal.getInjuries().at(3).getInjuryId(), 8);
    EXPECT_EQ(heal.getHealRank(), 2);

    struct Case {
        core::Amf winner; // undefined: left out
        bool engaged;
        bool value;
    };
    const Case cases[] = {{core::Amf(), false, false}, {core::Amf(false), true, false},
                          {null(), false, false}, {i(1), true, true}};
    for (const auto& c : cases) {
        core::Amf msg = object({{"evt", "processResults"}, {"exp", i(40)}});
        if (!c.winner.isUndefined())
            msg["winner"] = c.winner;
        ProcessResultsEvent e(msg);
        EXPECT_EQ(e.code, 181);
        EXPECT_EQ(e.getResults().exp(), 40);
        EXPECT_EQ(bool(e.getResults().winner()), c.engaged);
        if (c.engaged) {
            EXPECT_EQ(*e.getResults().winner(), c.value);
        }
        EXPECT_FALSE(e.getResults().money());
    }
    ProcessResultsEvent paid(object({{"money", object({{"1", i(5)}, {"2", i(7)}})}}));
    ASSERT_TRUE(paid.getResults().money());
    EXPECT_EQ(paid.getResults().money()->getAmount1(), 5);
    EXPECT_EQ(paid.getResults().money()->getAmount2(), 7);
}
