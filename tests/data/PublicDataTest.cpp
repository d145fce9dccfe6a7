#include <gtest/gtest.h>

#include "data/DataTestSupport.h"
#include "data/ItemTpl.h"
#include "data/UserFullPubData.h"
#include "data/UserMoneyBonus.h"
#include "data/World.h"

using datatest::array;
using datatest::i;
using datatest::null;
using datatest::object;

namespace {

AmfLongMap<Look> lookRows()
{
    AmfLongMap<Look> looks;
    looks[30] = readLook(object({{"id", i(30)}, {"lookGroupId", i(1)}}));
    looks[40] = readLook(object({{"id", i(40)}, {"lookGroupId", i(2)}, {"rebornRingIndex", i(4)}}));
    looks[50] = readLook(object({{"id", i(50)}, {"lookGroupId", i(3)}, {"skin", true}}));
    looks[60] = readLook(object({{"id", i(60)}, {"lookGroupId", i(99)}})); // group unknown
    looks[70] = readLook(object({{"id", i(70)}, {"lookGroupId", i(1)}}));
    return looks;
}

AmfLongMap<LookGroup> groupRows()
{
    AmfLongMap<LookGroup> groups;
    groups[1] = readLookGroup(object({{"id", i(1)}, {"layer", i(5)}}));
    groups[2] = readLookGroup(object({{"id", i(2)}, {"layer", i(1)}}));
    groups[3] = readLookGroup(object({{"id", i(3)}, {"layer", i(9)}}));
    return groups;
}

std::vector<int32_t> lookIds(const UserLooks& l)
{
    std::vector<int32_t> ids;
    for (const Look& look : l.getLookTpls())
        ids.push_back(look.id());
    return ids;
}

} // namespace

TEST(UserLooks, KeyOrderAndDrawingOrder)
{
    struct Case {
        core::Amf looks;
        std::vector<int32_t> worn;
        std::vector<int32_t> drawn;
    };
    const Case cases[] = {
        {object({{"2", i(40)}, {"1", i(30)}}), {30, 40}, {40, 30}},     // key order, then by layer
        {object({{"1", i(30)}, {"2", i(50)}}), {30, 50}, {50, 30}},     // skin first whatever the layer
        {object({{"1", i(30)}, {"2", i(60)}, {"3", i(40)}}), {30, 60, 40}, {30, 60, 40}}, // unknown group stops
        {object({{"1", i(30)}, {"2", i(70)}}), {30, 70}, {30, 70}},     // equal layers keep order
        {object({{"1", i(999)}, {"2", i(40)}}), {999, 40}, {40}},        // no row: nothing added
        {core::Amf(), {}, {}},
    };
    const AmfLongMap<Look> looks = lookRows();
    const AmfLongMap<LookGroup> groups = groupRows();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.looks.dump());
        UserLooks l;
        l.update(object({{"looks", c.looks}, {"hairColor", "3"}, {"skinTint", i(2)}}), looks, groups);
        EXPECT_EQ(l.getLooks(), c.worn);
        EXPECT_EQ(lookIds(l), c.drawn);
        EXPECT_EQ(l.getHairColor(), 3);
        EXPECT_EQ(l.getSkinTint(), 2);
    }

    UserLooks ring;
    ring.setRebornRingIndex(7);
    ring.update(object({{"looks", array({i(30)})}}), looks, groups);
    EXPECT_EQ(ring.getRebornRingIndex(), 7); // no look has one: kept
    ring.update(object({{"looks", array({i(40), i(30)})}}), looks, groups);
    EXPECT_EQ(ring.getRebornRingIndex(), 4);
    EXPECT_EQ(ring.getSource()["looks"].denseCount(), 2u);
}

TEST(UserFullPubData, ReplyWithBotLookCollectionsAndMount)
{
    AmfLongMap<BotTpl> bots;
    bots[8] = readBotTpl(object({{"id", i(8)}, {"gender", i(2)}, {"looks", object({{"1", i(40)}})}}));
    const AmfLongMap<Look> looks = lookRows();
    const AmfLongMap<LookGroup> groups = groupRows();
    const UserFullPubData::Tables tables{bots, looks, groups};
    AmfLongMap<ItemTpl> tpls;
    tpls[10] = readItemTpl(object({{"id", i(10)}, {"mountId", i(0)}}));
    tpls[11] = readItemTpl(object({{"id", i(11)}, {"mountId", i(5)}}));
    tpls[12] = readItemTpl(object({{"id", i(12)}, {"mountId", i(6)}}));
    World::instance().setItemTpls(std::move(tpls));

    struct Case {
        core::Amf botTplId; // undefined: left out
        int32_t gender;
        std::vector<int32_t> looks;
        int32_t heldBotTplId;
    };
    const Case cases[] = {
        {core::Amf(), 1, {30}, 0},
        {i(8), 2, {40}, 8},
        {i(77), 1, {30}, 77}, // no such bot: own look and gender
    };
    for (const auto& c : cases) {
        core::Amf reply = object({{"id", i(3)}, {"nick", "Ann"}, {"gender", i(1)},
                                  {"outward", object({{"looks", array({i(30)})}})},
                                  {"items", object({{"a", object({{"id", "a"}, {"itemTplId", i(10)}})}})},
                                  {"buffs", object({{"3", object({{"itemTplId", i(10)}})},
                                                    {"7", object({{"itemTplId", i(11)}})},
                                                    {"9", object({{"itemTplId", i(12)}})},
                                                    {"1", object({{"itemTplId", i(555)}})}})},
                                  {"married", object({{"nick", "Bo"}})},
                                  {"dragon", object({{"nick", "Drake"}})}});
        if (!c.botTplId.isUndefined())
            reply["botTplId"] = c.botTplId;
        UserFullPubData d;
        d.readReply(reply, tables);
        EXPECT_EQ(d.nick(), "Ann");
        EXPECT_EQ(d.gender(), c.gender);
        EXPECT_EQ(d.getLooks().getLooks(), c.looks);
        EXPECT_EQ(d.getBotTplId(), c.heldBotTplId);
        EXPECT_TRUE(d.has<BaseUser::Field::collections>()); // present even without "collections"
        EXPECT_TRUE(d.collections().empty());
        EXPECT_EQ(d.getMountId(), 5); // buff 7 is the first, in key order, with a mount
        EXPECT_EQ(d.getBuffs().size(), 4u);
        ASSERT_TRUE(d.buffs());
        EXPECT_EQ(d.getItems().at("a").getItemTplId(), 10);
        EXPECT_EQ(d.getMarried().nick(), "Bo");
        EXPECT_EQ(*d.getDragon().nick(), "Drake");
        EXPECT_TRUE(d.getRawData().isUndefined());
    }
    World::instance().setItemTpls({});

    UserFullPubData none;
    none.readReply(core::Amf(int32_t(1)), tables);
    EXPECT_EQ(none.getBotTplId(), 0);
    EXPECT_TRUE(none.has<BaseUser::Field::collections>());
    EXPECT_EQ(none.getMountId(), 0);
}

TEST(DragonData, EveryFieldOptional)
{
    DragonData d = readDragonData(object({{"nick", "Drake"}}));
    ASSERT_TRUE(d.nick());
    EXPECT_EQ(*d.nick(), "Drake");
    EXPECT_FALSE(d.botTplId());
    EXPECT_FALSE(d.skills());
    EXPECT_FALSE(d.buffs());
    EXPECT_FALSE(readDragonData(object({{"nick", null()}})).nick());
    DragonData zero = readDragonData(object({{"trend", i(0)}, {"talents", array({})}}));
    ASSERT_TRUE(zero.trend());
    EXPECT_EQ(*zero.trend(), 0);
    ASSERT_TRUE(zero.talents());
    EXPECT_TRUE(zero.talents()->empty());
}

TEST(UserMoneyBonus, LimitZeroEndsTheBonus)
{
    UserMoneyBonus b;
    b.apply(readMoneyBonus(object({{"bonus", i(10)}, {"expireTime", i(99)}, {"limit", i(50)}})));
    EXPECT_EQ(b.getBonus(), 10);
    EXPECT_EQ(b.getLimit(), 50);
    b.apply(readMoneyBonus(object({{"bonus", i(12)}, {"expireTime", i(100)}})));
    EXPECT_EQ(b.getBonus(), 12);
    EXPECT_EQ(b.getLimit(), 50); // no limit: the previous one stays
    b.apply(readMoneyBonus(object({{"bonus", i(12)}, {"expireTime", i(100)}, {"limit", i(0)}})));
    EXPECT_EQ(b.getBonus(), 0);
    EXPECT_EQ(b.getExpireTime(), 0.0);
    EXPECT_EQ(b.getLimit(), 0);
}
