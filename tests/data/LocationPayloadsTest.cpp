#include <gtest/gtest.h>

#include "data/AreaBotsDead.h"
#include "data/AreaBotsEvent.h"
#include "data/AreaLink.h"
#include "data/AreaZone.h"
#include "data/AssaultReply.h"
#include "data/BotTpl.h"
#include "data/DragonformEffectOffset.h"
#include "data/MakeLooksAmf.h"
#include "data/MountEffectOffset.h"
#include "data/MountTpl.h"
#include "data/DataTestSupport.h"

using datatest::array;
using datatest::i;
using datatest::null;
using datatest::object;

TEST(PropertyRecords, MissingMembersGiveZeroFalseAndEmpty)
{
    for (const core::Amf& src : {core::Amf::makeArray(), core::Amf(int32_t(4)), core::Amf()}) {
        AreaLink l = readAreaLink(src);
        EXPECT_EQ(l.getId(), 0);
        EXPECT_EQ(l.getMiniGameId(), 0);
        EXPECT_FALSE(l.getNoConfirm());
        EXPECT_FALSE(l.getReverseRoute());
        EXPECT_EQ(l.getTitle(), "");
        EXPECT_EQ(l.getAreObjAlt2(), "");
        MountTpl m = readMountTpl(src);
        EXPECT_TRUE(m.getSkills().empty());
    }
}

TEST(PropertyRecords, AreaLinkReadsEveryMemberByName)
{
    AreaLink l = readAreaLink(object({{"id", i(4)},
                                      {"fromId", "12"},
                                      {"noConfirm", null()},
                                      {"clanChest", true},
                                      {"cost", 2.7},
                                      {"areObjAlt", "alt"},
                                      {"shipRoute", i(3)},
                                      {"miniGameId", i(9)}}));
    EXPECT_EQ(l.getId(), 4);
    EXPECT_EQ(l.getFromId(), 12);
    EXPECT_FALSE(l.getNoConfirm());
    EXPECT_TRUE(l.getClanChest());
    EXPECT_EQ(l.getCost(), 2);
    EXPECT_EQ(l.getAreObjAlt(), "alt");
    EXPECT_EQ(l.getAreObjAlt2(), "alt");
    EXPECT_EQ(l.getShipRoute(), "3");
    EXPECT_EQ(l.getMiniGameId(), 9);

    MountTpl m = readMountTpl(object({{"skills", object({{"str", 1.5}, {"agi", i(2)}})}}));
    EXPECT_EQ(m.getSkills(), (AmfMap<double>{{"agi", 2.0}, {"str", 1.5}}));
    // A setter replaces the whole table.
    m.setSkills(AmfMap<double>{{"int", 3.0}});
    EXPECT_EQ(m.getSkills(), (AmfMap<double>{{"int", 3.0}}));

    MountEffectOffset mo = readMountEffectOffset(object({{"animLabel", "run"}, {"dy", i(-4)}}));
    EXPECT_EQ(mo.getAnimLabel(), "run");
    EXPECT_EQ(mo.getDy(), -4);
    DragonformEffectOffset d = readDragonformEffectOffset(object({{"dx", "7"}}));
    EXPECT_EQ(d.getDx(), 7);
}

TEST(LocationEvents, BotsAssaultsAndDeadBots)
{
    AreaBotsEvent bots(object({{"evt", "areaBots"},
                               {"bots", array({object({{"id", i(50)}, {"fightId", i(8)}}),
                                               object({{"id", i(60)}, {"areaBotId", i(2)}})})}}));
    EXPECT_EQ(bots.code, 2);
    ASSERT_EQ(bots.getBots().size(), 2u);
    EXPECT_EQ(bots.getBots().at(0).getId(), 50); // keyed by position, not by id
    EXPECT_EQ(bots.getBots().at(0).getFightId(), "8");
    EXPECT_EQ(bots.getBots().at(1).getAreaBotId(), 2);
    EXPECT_FALSE(bots.isConsumed());

    AssaultReply reply(object({{"assaults", object({{"7", object({{"assaultId", i(7)}, {"status", "1"}})},
                                                    {"x", object({{"assaultId", i(8)}})}})}}));
    EXPECT_EQ(reply.code, 152);
    ASSERT_EQ(reply.getAssaults().size(), 1u);
    EXPECT_TRUE(reply.getAssaults().at(7).getStatus());
    EXPECT_TRUE(AssaultReply(object({})).getAssaults().empty());

    struct Case {
        core::Amf ids;
        std::vector<int32_t> expected;
    };
    const Case cases[] = {
        {object({{"0", i(1)}, {"1", i(2)}}), {}},            // named members do not count
        {array({i(5), core::Amf("7"), core::Amf(2.9)}), {5, 7, 2}},
        {core::Amf(), {}},
        {core::Amf("5"), {}},
    };
    for (const auto& c : cases) {
        AreaBotsDead dead(object({{"areaId", i(3)}, {"ids", c.ids}}));
        EXPECT_EQ(dead.code, 3);
        EXPECT_EQ(dead.getAreaId(), 3);
        EXPECT_EQ(dead.getIds(), c.expected);
    }
}

TEST(AreaZone, FillsAreOneBytePerCharacter)
{
    AreaZone z = AreaZone::fromAmf(object({{"fills", "0120"}, {"width", i(4)}, {"other", i(1)}}));
    EXPECT_EQ(z.getFills(), (std::vector<uint8_t>{0, 1, 1, 0}));
    EXPECT_EQ(z.getWidth(), 4);
    EXPECT_TRUE(AreaZone::fromAmf(object({})).getFills().empty());
}

TEST(MakeLooksAmf, LooksUndefinedWhenTheTemplateHasNone)
{
    core::Amf out("previous");
    makeLooksAmf(out, readBotTpl(object({{"id", i(1)}})));
    EXPECT_TRUE(out["looks"].isUndefined());
    EXPECT_TRUE(out.hasKey("looks"));
    EXPECT_EQ(out["hairColor"], core::Amf(""));
    EXPECT_EQ(out["skinTint"], core::Amf(int32_t(0)));

    makeLooksAmf(out, readBotTpl(object({{"looks", object({{"3", i(17)}})},
                                         {"hairColor", "brown"},
                                         {"skinTint", i(2)}})));
    ASSERT_TRUE(out["looks"].isArray());
    EXPECT_EQ(out["looks"].memberCount(), 1u);
    EXPECT_EQ(out["looks"]["3"], core::Amf(int32_t(17)));
    EXPECT_EQ(out["hairColor"], core::Amf("brown"));
    EXPECT_EQ(out["skinTint"], core::Amf(int32_t(2)));
}
