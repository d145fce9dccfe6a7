#include "core/Amf.h"
#include "core/Model.h"
#include "data/BotTpl.h"
#include "data/BuffData.h"
#include "data/DragonData.h"
#include "data/Look.h"
#include "data/LookGroup.h"
#include "data/SkinTint.h"
#include "data/World.h"
#include "player/UserVO.h"

#include "player/ModelRecorder.h"

#include <gtest/gtest.h>

namespace memberstest {

using core::Amf;

using playertest::object;

BotTpl bot(int32_t id, int32_t level, int32_t gender, int32_t dmgType)
{
    return readBotTpl(object({{"id", Amf(id)}, {"level", Amf(level)}, {"gender", Amf(gender)},
                              {"dmgType", Amf(dmgType)}}));
}

BuffData buff(int32_t id, int32_t tpl)
{
    return readBuffData(object({{"id", Amf(id)}, {"itemTplId", Amf(tpl)}}));
}

class Members : public ::testing::Test {
protected:
    void TearDown() override
    {
        World::instance().setBotTpls({});
        World::instance().setSkinTints({});
        World::instance().deleteUser();
        Model::instance()->dispatchQueuedEvents();
    }
};

TEST_F(Members, DragonUpdateAndLevelUp)
{
    // 1: level 3, gender 1, damage 2; 2 differs in damage; 4 is the next level.
    World::instance().setBotTpls({{1, bot(1, 3, 1, 2)}, {2, bot(2, 4, 1, 5)}, {4, bot(4, 4, 1, 2)}});
    playertest::ModelRecorder r{Evt::DragonChanged, Evt::DragonBuffsChanged};
    DragonVO d;
    EXPECT_EQ(d.getTemplate(), nullptr);
    Amf skills = object({{"a", Amf(0.0)}, {"b", Amf(2.5)}, {"c", Amf(-1.0)}});
    Amf buffs = Amf::makeArray();
    buffs.push_back(object({{"id", Amf(8)}, {"itemTplId", Amf(0)}}));
    d.update(readDragonData(object({{"botTplId", Amf(1)}, {"nick", Amf("Drake")}, {"skills", skills},
                                    {"buffs", buffs}})),
             true);
    EXPECT_EQ(d.getLevel(), 3);
    EXPECT_EQ(d.skills.size(), 1u);
    EXPECT_EQ(d.skills.at("b"), 2.5);
    EXPECT_EQ(d.nextBotTplId, 4);
    EXPECT_EQ(d.buffs.count(8), 1u);
    EXPECT_EQ(d.hasBuff(0), 0); // never for 0, though buff 8 has template 0
    World::instance().getUser().level = 3;
    EXPECT_FALSE(d.canLevelUp());
    World::instance().getUser().level = 4;
    EXPECT_TRUE(d.canLevelUp());

    // Without "botTplId" the template stays and the next level is looked up
    // again; none of the next level left.
    World::instance().setBotTpls({{1, bot(1, 3, 1, 2)}});
    d.update(readDragonData(object({{"trend", Amf(2)}})), false);
    EXPECT_EQ(d.getLevel(), 3);
    EXPECT_EQ(d.nextBotTplId, 0);
    EXPECT_FALSE(d.canLevelUp());
    EXPECT_EQ(d.nick, "Drake");

    d.addBuff(buff(9, 33));
    EXPECT_EQ(d.hasBuff(33), 1);
    d.removeBuff(9);
    d.removeBuff(9); // not there: still announced
    Model::instance()->dispatchQueuedEvents();
    EXPECT_EQ(r.codes(), (std::vector<Evt>{Evt::DragonChanged, Evt::DragonBuffsChanged, Evt::DragonBuffsChanged,
                                           Evt::DragonBuffsChanged}));
}

TEST_F(Members, LooksDiffAndClear)
{
    UserLooks l;
    l.update(object({{"hairColor", Amf(3)}, {"skinTint", Amf(2)}, {"looks", object({{"1", Amf(30)}})}}), {}, {});
    struct Case {
        Amf proposed;
        const char* expected;
    };
    const Case cases[] = {
        {object({{"looks", object({{"1", Amf(30)}})}, {"hairColor", Amf(3)}}), nullptr},
        {object({{"looks", object({{"1", Amf(40)}, {"2", Amf(30)}})}}), "looks"},
        {object({{"hairColor", Amf("3abc")}}), nullptr}, // reads as 3
        {object({{"hairColor", Amf(7.9)}}), "hairColor"},
        {object({{"skinTint", Amf(5)}}), "skinTint"},
        {object({}), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proposed.dump());
        const Amf d = l.diff(c.proposed);
        if (!c.expected) {
            EXPECT_TRUE(d.isUndefined());
            continue;
        }
        EXPECT_TRUE(d.hasKey(c.expected));
        if (std::string(c.expected) != "looks") {
            EXPECT_EQ(d[c.expected].type(), c.proposed[c.expected].type()); // the proposed kind
        }
    }
    // Only the look to add.
    const Amf added = l.diff(object({{"looks", object({{"1", Amf(40)}, {"2", Amf(30)}})}}))["looks"];
    ASSERT_EQ(added.denseCount(), 1u);
    EXPECT_EQ(added.at(0).toInt(), 40);

    World::instance().setSkinTints({{0, readSkinTint(object({{"id", Amf(0)}}))}});
    EXPECT_EQ(l.getSkinTintRow(), nullptr);
    l.clear();
    EXPECT_EQ(l.getHairColor(), 0);
    EXPECT_TRUE(l.getLooks().empty());
    EXPECT_TRUE(l.getSource().isUndefined());
    EXPECT_NE(l.getSkinTintRow(), nullptr); // the row of id 0
}

TEST_F(Members, SlotsByMask)
{
    UserSlots::Table table;
    UserSlots::addSlot(table, "dual");
    table[7].itemId = 12;
    UserSlots::addSlot(table, "dual");
    UserSlots::addSlot(table, "noSuchSlot");
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[7].mask, 7);
    EXPECT_EQ(table[7].itemId, 12);
    EXPECT_EQ(table[0].mask, 0);
    HeroRaid raid;
    EXPECT_TRUE(raid.getId().empty());
    EXPECT_TRUE(raid.members.empty());
}

} // namespace memberstest
