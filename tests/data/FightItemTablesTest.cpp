#include <gtest/gtest.h>

#include "data/DmgType.h"
#include "data/DragonAttack.h"
#include "data/DragonRank.h"
#include "data/DropValue.h"
#include "data/FightStand.h"
#include "data/ItemKind.h"
#include "data/PersonalSpell.h"
#include "data/QueueTpl.h"
#include "data/Slot.h"
#include "data/SpellGroup.h"
#include "data/UserCondition.h"
#include "data/UserValue.h"
#include "data/StaticRecordTestSupport.h"

using datatest::array;
using datatest::i;
using datatest::null;
using datatest::object;
using statictest::expectNoField;
using statictest::expectOnlyField;

TEST(FightItemTables, FieldsLandAtTheirIndexes)
{
    // Dragon ranks start with "essences", dragon attacks with "code".
    expectOnlyField<DragonRank, int32_t>("essences", i(4), 0, 4);
    expectOnlyField<DragonRank, int32_t>("id", i(9), 1, 9);
    expectOnlyField<DragonRank, int32_t>("exp", 7.9, 2, 7);
    expectOnlyField<DragonRank, int32_t>("level", "12", 4, 12);
    expectOnlyField<DragonRank, bool>("firstLevel", i(0), 5, false);
    expectOnlyField<DragonAttack, int32_t>("code", i(3), 0, 3);
    expectOnlyField<DragonAttack, std::string>("title", "Укус", 3, "Укус");
    expectOnlyField<PersonalSpell, std::string>("title", i(5), 1, "5");
    expectOnlyField<PersonalSpell, int32_t>("itemTplId", true, 3, 1);
    expectOnlyField<SpellGroup, std::string>("title", "g", 1, "g");
    // "kind" is a flag although its key reads like a code.
    expectOnlyField<QueueTpl, bool>("kind", i(3), 11, true);
    expectOnlyField<QueueTpl, AmfLongMap<int32_t>>("levelGroups", array({i(10), i(20)}), 10, {{0, 10}, {1, 20}});
    expectOnlyField<QueueTpl, AmfLongMap<int32_t>>("levelGroups", i(10), 10, {});
    expectOnlyField<QueueTpl, double>("showTimeBeforeStart", i(30), 17, 30.0);
    expectOnlyField<QueueTpl, double>("actionTimeBeforeStart", "12.5s", 18, 12.5);
    expectOnlyField<QueueTpl, bool>("queueReminder", i(1), 20, true);
    // A condition reads "cond", the two formula tables "value".
    expectNoField<UserCondition>("value", i(1));
    expectNoField<UserValue>("cond", i(1));
    expectOnlyField<ItemKind, int32_t>("groupId", i(6), 4, 6);
    expectOnlyField<ItemKind, int32_t>("subtypeId", i(2), 2, 2);
    // Damage types have no "id": field 0 is "code".
    expectNoField<DmgType>("id", i(1));
    expectOnlyField<DmgType, int32_t>("code", i(1), 0, 1);
    expectOnlyField<DmgType, int32_t>("trends", 6.0, 2, 6);
    expectOnlyField<DmgType, bool>("hiddenInSpellBook", i(1), 10, true);
    expectOnlyField<DmgType, std::string>("classTitle", "Маг", 12, "Маг");
    expectOnlyField<FightStand, int32_t>("type", "2", 4, 2);
    expectOnlyField<FightStand, std::string>("bonus", i(1), 1, "1");
}

TEST(FightItemTables, FormulasAndTrendMasks)
{
    UserValue number = readUserValue(object({{"id", i(10)}, {"value", i(5)}}));
    EXPECT_EQ(number.value().kind, ExpressionTree::Int);
    DropValue call = readDropValue(object({{"value", object({{"func", "cond.gender"}})}}));
    EXPECT_EQ(call.value().kind, ExpressionTree::Call);
    UserCondition none = readUserCondition(object({{"id", i(1)}}));
    EXPECT_FALSE(none.has<UserCondition::Field::cond>());
    EXPECT_EQ(none.cond().kind, ExpressionTree::None);

    DmgType type = readDmgType(object({{"trends", 6.0}}));
    EXPECT_TRUE(type.sharesTrend(2));
    EXPECT_FALSE(type.sharesTrend(1));
    EXPECT_FALSE(readDmgType(object({})).sharesTrend(-1));
}

TEST(DragonRankTable, RankOfALevelIsTheFirstInKeyOrder)
{
    auto ranks = readAmfLongMap<DragonRank>(object({
        {"5", object({{"level", i(2)}, {"exp", i(500)}})},
        {"3", object({{"level", i(2)}, {"exp", i(300)}})},
        {"1", object({{"level", i(1)}, {"exp", i(0)}})},
    }));
    const DragonRank* rank = dragonRankOfLevel(ranks, 2);
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->exp(), 300);
    EXPECT_EQ(dragonRankOfLevel(ranks, 7), nullptr);
}

TEST(SlotTable, Lookups)
{
    auto slots = readAmfLongMap<Slot>(object({
        {"1", object({{"id", i(1)}, {"mask", i(0)}, {"shipMask", i(4)}})},
        {"2", object({{"id", i(2)}, {"mask", i(7)}, {"dragonMask", i(2)}})},
        {"3", object({{"id", i(3)}, {"mask", i(3)}, {"shipMask", i(4)}, {"mountMask", i(1)}})},
        {"4", object({{"id", i(4)}, {"mask", i(3)}, {"dragonFormMask", i(8)}})},
        {"5", object({{"id", i(5)}, {"mask", i(4)}})},
    }));
    auto idOf = [](const Slot* s) { return s ? s->getId() : -1; };
    auto idsOf = [](const std::vector<const Slot*>& v) {
        std::vector<int32_t> ids;
        for (const Slot* s : v)
            ids.push_back(s->getId());
        return ids;
    };
    // One slot per mask, the later in key order; mask 0 is never indexed.
    SlotMaskIndex index = buildSlotMaskIndex(slots);
    EXPECT_EQ(index, (SlotMaskIndex{{3, 4}, {4, 5}, {7, 2}}));
    EXPECT_EQ(idOf(slotByMask(slots, index, 3)), 4);
    EXPECT_EQ(idOf(slotByMask(slots, index, 0)), -1);
    EXPECT_EQ(idOf(slotByMask(slots, index, 9)), -1);
    EXPECT_EQ(idsOf(slotsByMask(slots, index, 1)), (std::vector<int32_t>{4, 2}));
    EXPECT_EQ(idsOf(slotsByMask(slots, index, 4)), (std::vector<int32_t>{5, 2}));
    EXPECT_EQ(idsOf(slotsByMask(slots, index, 0)), (std::vector<int32_t>{4, 5, 2}));
    // An index left from a replaced table finds nothing that is gone.
    EXPECT_EQ(idOf(slotByMask(AmfLongMap<Slot>{}, index, 3)), -1);
    EXPECT_TRUE(slotsByMask(AmfLongMap<Slot>{}, index, 0).empty());
    // The other masks: the first slot in key order.
    EXPECT_EQ(idOf(slotByShipMask(slots, 4)), 1);
    EXPECT_EQ(idOf(slotByDragonMask(slots, 2)), 2);
    EXPECT_EQ(idOf(slotByDragonFormMask(slots, 8)), 4);
    EXPECT_EQ(idOf(slotByMountMask(slots, 1)), 3);
    EXPECT_EQ(idOf(slotByMountMask(slots, 2)), -1);
}
