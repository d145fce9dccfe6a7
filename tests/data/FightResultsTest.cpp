#include <gtest/gtest.h>

#include "data/DataTestSupport.h"
#include "data/RecordEvents.h"

using datatest::array;
using datatest::i;
using datatest::null;
using datatest::object;

TEST(FightResults, ReadsEveryMemberWithItsConversion)
{
    core::Amf msg = object({{"evt", "fightResults"},
                            {"fightId", i(12345)},
                            {"finish", "1"},
                            {"pvp", "yes"},
                            {"exp", 2.9},
                            {"skinnerProductsTime", i(4)},
                            {"awards", object({{"3", i(100)}, {"x", i(1)}})},
                            {"damagedItems", object({{"sword", i(2)}})},
                            {"injuries", array({object({{"id", i(1)}, {"createTime", i(40)}}),
                                                object({{"targetNick", "bob"}})})},
                            {"appliedInjuries", object({{"17", object({{"injuryId", i(5)}})}, {"x", object({})}})},
                            {"damagedItemsById", object({{"1", i(1)}})}});
    FightResults ev(msg);
    EXPECT_EQ(ev.code, 53);
    const FightResultVO& r = ev.getRecord();
    EXPECT_EQ(r.getFightId(), "12345");
    EXPECT_EQ(r.getNextFightId(), "");
    EXPECT_TRUE(r.getFinish());
    EXPECT_FALSE(r.getPvp());
    EXPECT_EQ(r.getExp(), 2);
    EXPECT_EQ(r.getSkinnerProductsTime(), 4.0);
    EXPECT_EQ(r.getAwards(), (AmfLongMap<std::string>{{3, "100"}}));
    EXPECT_EQ(r.getDamagedItems(), (AmfMap<int32_t>{{"sword", 2}}));
    // No member feeds damagedItemsById, whatever the message carries.
    EXPECT_TRUE(r.getDamagedItemsById().empty());

    ASSERT_EQ(r.getInjuries().size(), 2u);
    EXPECT_EQ(r.getInjuries().at(0).getId(), 1);
    EXPECT_EQ(r.getInjuries().at(0).getCreateTime(), 40.0);
    EXPECT_EQ(r.getInjuries().at(0).getTargetNick(), "");
    EXPECT_EQ(r.getInjuries().at(1).getTargetNick(), "bob");
    ASSERT_EQ(r.getAppliedInjuries().size(), 1u);
    EXPECT_EQ(r.getAppliedInjuries().at(17).getInjuryId(), 5);
}

TEST(FightResults, MissingMembersGiveDefaults)
{
    for (const core::Amf& msg : {object({{"evt", "fightResults"}}), core::Amf(i(3)), null()}) {
        FightResults ev(msg);
        const FightResultVO& r = ev.getRecord();
        EXPECT_EQ(r.getFightId(), "");
        EXPECT_FALSE(r.getFinish());
        EXPECT_EQ(r.getMoney(), 0);
        EXPECT_TRUE(r.getInjuries().empty());
        EXPECT_TRUE(r.getAttrs().empty());
    }
}

TEST(FightResults, CopiesAreDeep)
{
    FightResultVO a = readFightResultVO(object({{"injuries", array({object({{"initNick", "al"}})})}}));
    a.setDamagedItemsById(AmfLongMap<int32_t>{{4, 1}});
    FightResultVO b = a;
    a.setInjuries({});
    a.setDamagedItemsById({});
    EXPECT_EQ(b.getInjuries().at(0).getInitNick(), "al");
    EXPECT_EQ(b.getDamagedItemsById().at(4), 1);
}
