#include "core/Amf.h"
#include "core/Model.h"
#include "data/Attr.h"
#include "data/BgPhase.h"
#include "data/BgRole.h"
#include "data/BotTpl.h"
#include "data/CatacombMap.h"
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

namespace memberstest {

TEST_F(Members, BattlegroundStateAndRoles)
{
    World::instance().setBgRoles({{2, readBgRole(object({{"id", Amf(2)}}))}, {3, readBgRole(object({{"id", Amf(3)}}))}});
    World::instance().setBgPhases({{5, readBgPhase(object({{"id", Amf(5)}, {"attr", Amf("wellAttr")}}))}});
    AmfMap<Attr> attrs;
    attrs["wellAttr"] = readAttr(object({{"code", Amf("w")}}));
    World::instance().setAttrs(attrs);

    BgVO bg;
    EXPECT_EQ(bg.getPhaseAttr(), nullptr); // phase 0
    Amf users = Amf::makeArray();
    users.push_back(object({{"nick", Amf("a")}, {"roleId", Amf(2)}, {"score", Amf(7)}}));
    users.push_back(object({{"nick", Amf("b")}, {"roleId", Amf(3)}, {"unbound", Amf(true)}}));
    users.push_back(object({{"nick", Amf("c")}, {"roleId", Amf(9)}}));
    bg.read(object({{"phaseId", Amf(5)}, {"tplId", Amf("4")}, {"users", users}, {"team", Amf(true)}}));
    EXPECT_EQ(bg.users.size(), 3u);
    EXPECT_EQ(bg.users.at(0).score, 7);
    EXPECT_TRUE(bg.users.at(1).unbound);
    EXPECT_EQ(bg.team, 1);
    ASSERT_NE(bg.getUserRole("b"), nullptr);
    EXPECT_EQ(bg.getUserRole("b")->id(), 3);
    EXPECT_EQ(bg.getUserRole("c"), nullptr); // role not in the table
    EXPECT_EQ(bg.getUserRole("x"), nullptr);
    ASSERT_NE(bg.getPhaseAttr(), nullptr);
    EXPECT_EQ(bg.getPhaseAttr()->code(), "w");

    // Users as an object: only integer names; a participant who left keeps
    // the role noted for the nick.
    bg.read(object({{"users", object({{"12", object({{"nick", Amf("d")}, {"roleId", Amf(2)}})},
                                      {"-3", object({{"nick", Amf("e")}})},
                                      {"x", object({{"nick", Amf("f")}})}})}}));
    EXPECT_EQ(bg.users.size(), 2u);
    EXPECT_EQ(bg.users.count(12), 1u);
    EXPECT_EQ(bg.users.count(-3), 1u);
    ASSERT_NE(bg.getUserRole("a"), nullptr);
    EXPECT_EQ(bg.phaseId, 5); // absent: kept
    // Without "users" the participants stay.
    bg.read(object({{"winnerTeam", Amf(2)}}));
    EXPECT_EQ(bg.users.size(), 2u);
    EXPECT_EQ(bg.winnerTeam, 2);

    World::instance().setCatacombMaps(
        {{4, readCatacombMap(object({{"id", Amf(4)}, {"width", Amf(8)}, {"mapStamp", Amf("ab\r\ncd\r")}}))}});
    EXPECT_EQ(getCatacombMapInfo(4).mapStamp, "abcd\r");
    EXPECT_EQ(getCatacombMapInfo(4).width, 8);
    EXPECT_EQ(getCatacombMapInfo(5).width, 0);
    World::instance().setBgRoles({});
    World::instance().setBgPhases({});
    World::instance().setAttrs({});
    World::instance().setCatacombMaps({});
}

} // namespace memberstest
