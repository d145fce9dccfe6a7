#include <gtest/gtest.h>

#include "data/Achievement.h"
#include "data/AchievementsGroup.h"
#include "data/AchievementsSubGroup.h"
#include "data/Area.h"
#include "data/AreaLinkConfirmation.h"
#include "data/BotTpl.h"
#include "data/BuffItem.h"
#include "data/DataTestSupport.h"
#include "data/Level.h"
#include "data/Rank.h"
#include "data/Rank2.h"
#include "data/Settings.h"
#include "data/Spell.h"
#include "data/StaticRecordTestSupport.h"
#include "data/StaticTableLoader.h"
#include "data/VipBuffGroup.h"
#include "data/World.h"
#include "fight/model/FightUserVO.h"

using datatest::array;
using datatest::i;
using datatest::null;
using datatest::object;
using statictest::expectOnlyField;

// Keys that several tables share sit at different indexes: each table's
// indexes belong to its own record type.
TEST(GameRecordIndexes, LookAlikeTablesDiffer)
{
    expectOnlyField<Rank>("achievementId", i(4), 7, int32_t(4));
    expectOnlyField<Rank2>("achievementId", i(4), 6, int32_t(4));
    expectOnlyField<Rank>("gcAchievement", "g", 8, std::string("g"));
    expectOnlyField<Rank2>("gcAchievement", "g", 7, std::string("g"));
    statictest::expectNoField<Rank2>("infoUrl", "u");
    expectOnlyField<AchievementsGroup>("order", i(2), 4, int32_t(2));
    expectOnlyField<AchievementsSubGroup>("order", i(2), 5, int32_t(2));
    expectOnlyField<Achievement>("order", i(2), 8, int32_t(2));
    expectOnlyField<AchievementsGroup>("admin", true, 5, true);
    expectOnlyField<AchievementsSubGroup>("admin", true, 6, true);
    expectOnlyField<Achievement>("admin", true, 13, true);
    EXPECT_TRUE(readBuffItem(object({{"condVisible", object({{"func", "cond.ctrue"}})}})).condVisible().function);
    // Types that do not start with "id".
    expectOnlyField<AreaLinkConfirmation>("npcId", i(5), 0, int32_t(5));
    expectOnlyField<Settings>("allowedDomains", "a.b", 0, std::string("a.b"));
    // A member int in one table and bool in another.
    expectOnlyField<Area>("kind", i(2), 9, int32_t(2));
    expectOnlyField<Area>("morok", true, 12, true);
    expectOnlyField<Level>("jsEventCall", i(1), 15, true);
    expectOnlyField<Level>("level", i(30), 2, int32_t(30));
}

TEST(GameRecords, AbsentAndPresentOptionals)
{
    const Area noPreloader = readArea(object({{"id", i(1)}}));
    EXPECT_FALSE(noPreloader.preloader());
    EXPECT_TRUE(readArea(object({{"preloader", i(0)}})).preloader() == boost::optional<int32_t>(0));

    const BotTpl still = readBotTpl(object({{"animSpeed", i(0)}, {"fightSoundsPackMobile", "12"}}));
    EXPECT_TRUE(still.animSpeed() == boost::optional<double>(0.0));
    EXPECT_EQ(still.fightSoundsPackMobile(), 12);
    const BotTpl plain = readBotTpl(object({{"fightSoundsPackMobile", "drums"}, {"skills", object({{"str", 2.5}})}}));
    EXPECT_FALSE(plain.animSpeed());
    EXPECT_EQ(plain.fightSoundsPackMobile(), 0);
    EXPECT_EQ(plain.skills().at("str"), 2.5);

    const Spell spell = readSpell(object({{"id", i(3)}}));
    EXPECT_EQ(spell.nextSpellId(), 0);
    EXPECT_TRUE(spell.upgradeCost().empty());
    EXPECT_EQ(readAchievement(object({})).condVisible().kind, ExpressionTree::None);
}

TEST(SettingsRecord, RawAndOptionalFields)
{
    const core::Amf slots = array({i(3), "ring", object({{"x", null()}})});
    const Settings s = readSettings(object({{"notCompareSlots", slots},
                                            {"textUpdateNeed", ""},
                                            {"downloadAllCounter", i(0)},
                                            {"inGameClanSupport", null()},
                                            {"levelCap", null()},
                                            {"brokenItemMult", "0.5"},
                                            {"flagmanChatColors", array({"#ff0000", "#00ff00"})}}));
    // Field 60 keeps the file's value as it was.
    EXPECT_EQ(s.get<Settings::Field::notCompareSlots>(), slots);
    // Present and empty is set; absent or null is not.
    ASSERT_TRUE(s.textUpdateNeed());
    EXPECT_EQ(*s.textUpdateNeed(), "");
    EXPECT_FALSE(s.textUpdateMay());
    EXPECT_TRUE(s.downloadAllCounter() == boost::optional<int32_t>(0));
    EXPECT_FALSE(s.pingTimeout());
    EXPECT_FALSE(s.inGameClanSupport());
    EXPECT_FALSE(s.has<Settings::Field::levelCap>());
    EXPECT_EQ(s.levelCap(), 0);
    EXPECT_EQ(s.brokenItemMult(), 0.5);
    EXPECT_EQ(s.flagmanChatColors().at(1), "#00ff00");
    EXPECT_EQ(size_t(Settings::FieldCount), 97u);
    EXPECT_EQ(uint8_t(Settings::Field::pingTimeout), 76);
    EXPECT_EQ(uint8_t(Settings::Field::mentorIcon), 96);
}

TEST(SettingsRecord, TheReportTokenNeverReachesTheText)
{
    const Settings s = readSettings(object({{"bugReportToken", "tok-7731"}, {"mentors", "1"}, {"levelCap", i(80)}}));
    const std::string text = describeSettings(s);
    EXPECT_EQ(text.find("tok-7731"), std::string::npos) << text;
    EXPECT_NE(text.find("********"), std::string::npos) << text;
    EXPECT_NE(text.find("levelCap"), std::string::npos) << text;
    EXPECT_NE(text.find("80"), std::string::npos) << text;
}

TEST(NamedConstants, ConversionsAndKeys)
{
    const StaticTables::Entry* entry = StaticTables::findEntry("fightConst");
    ASSERT_NE(entry, nullptr);
    const core::Amf file = object({{"standType", object({{"digits", "12ab"},
                                                         {"letters", "ab"},
                                                         {"up", 1.9},
                                                         {"down", -1.9},
                                                         {"yes", true},
                                                         {"no", false},
                                                         {"none", null()},
                                                         {"", i(4)},
                                                         {"007", i(5)}})},
                                   {"dense", array({i(5), i(7)})}});
    boost::any result = entry->need.converter(core::Amf(file));
    const auto& table = **boost::any_cast<std::shared_ptr<AmfMap<AmfMap<int32_t>>>>(&result);
    const AmfMap<int32_t>& g = table.at("standType");
    EXPECT_EQ(g.at("digits"), 12);
    EXPECT_EQ(g.at("letters"), 0);
    EXPECT_EQ(g.at("up"), 1);
    EXPECT_EQ(g.at("down"), -1);
    EXPECT_EQ(g.at("yes"), 1);
    EXPECT_EQ(g.at("no"), 0);
    EXPECT_EQ(g.at("none"), 0);
    EXPECT_EQ(g.at(""), 4);
    EXPECT_EQ(g.at("007"), 5);
    EXPECT_EQ(table.at("dense"), (AmfMap<int32_t>{{"0", 5}, {"1", 7}}));

    // Dense groups are keyed by position; named groups beside them are not read.
    core::Amf denseGroups = array({object({{"a", i(1)}}), object({{"b", i(2)}})});
    denseGroups["named"] = object({{"c", i(3)}});
    result = entry->need.converter(std::move(denseGroups));
    const auto& byPosition = **boost::any_cast<std::shared_ptr<AmfMap<AmfMap<int32_t>>>>(&result);
    EXPECT_EQ(byPosition.size(), 2u);
    EXPECT_EQ(byPosition.at("1").at("b"), 2);
}

TEST(BotTemplates, FighterBotGroupFromItsTemplate)
{
    World::instance().setBotTpls({{5, readBotTpl(object({{"groupId", i(9)}}))}, {6, readBotTpl(object({}))}});
    struct Case {
        int32_t botTplId;
        int32_t group;
        int32_t expected;
    };
    const Case cases[] = {{5, 9, 1}, {5, 8, 0}, {6, 0, 1}, {7, 0, 0}, {0, 9, 0}};
    for (const Case& c : cases) {
        FightUserVO fighter;
        fighter.botTplId = c.botTplId;
        EXPECT_EQ(fighter.hasBotGroup(c.group), c.expected) << c.botTplId << " " << c.group;
    }
    World::instance().setBotTpls({});
}
