#include <gtest/gtest.h>

#include "data/ClanSettings.h"
#include "data/DailyBonus.h"
#include "data/InstanceTpl.h"
#include "data/MountEffectOffset.h"
#include "data/MountTpl.h"
#include "data/Notification.h"
#include "data/PartySettings.h"
#include "data/PunishmentType.h"
#include "data/RepairType.h"
#include "data/Reputation.h"
#include "data/ReputationRanks.h"
#include "data/SpellRank.h"
#include "data/StaticTableLoader.h"
#include "data/World.h"
#include "data/TemplateClanAssault.h"
#include "data/TemplateCollection.h"
#include "data/TemplateCollectionType.h"
#include "data/StaticRecordTestSupport.h"

using datatest::array;
using datatest::i;
using datatest::null;
using datatest::object;
using statictest::expectNoField;
using statictest::expectOnlyField;

// Tables whose first field is not "id", or that have no "id" at all.
TEST(SmallTables, FieldsThatDoNotStartWithId)
{
    expectOnlyField<SpellRank, int32_t>("rank", i(3), 0, 3);
    expectOnlyField<SpellRank, int32_t>("level", i(20), 2, 20);
    expectNoField<SpellRank>("id", i(3));
    expectOnlyField<Notification, std::string>("type", i(4), 0, "4");
    expectOnlyField<Notification, bool>("ignoreShowSetting", i(2), 6, true);
    expectOnlyField<Notification, int32_t>("confirmActionId", i(9), 9, 9);
    expectOnlyField<PunishmentType, int32_t>("code", i(2), 0, 2);
    expectOnlyField<PunishmentType, std::string>("title", "Мут", 2, "Мут");
    expectNoField<PunishmentType>("id", i(5));
    expectOnlyField<Template::Collection, int32_t>("id", i(5), 2, 5);
    expectOnlyField<Template::Collection, int32_t>("collectionType", i(1), 1, 1);
    expectOnlyField<Template::Collection, int32_t>("order", i(8), 14, 8);
    expectOnlyField<Template::CollectionType, std::string>("url", "u", 6, "u");
    expectOnlyField<DailyBonus, int32_t>("money", "150", 3, 150);
    expectOnlyField<Reputation, bool>("notRep", "0", 8, false);
    expectOnlyField<Reputation, bool>("isClanReputation", i(1), 9, true);
}

TEST(SmallTables, NestedAndConvertedFields)
{
    expectOnlyField<InstanceTpl, double>("timeToLive", i(600), 4, 600.0);
    expectOnlyField<InstanceTpl, AmfLongMap<int32_t>>("instanceBoss", array({i(7), i(9)}), 8, {{0, 7}, {1, 9}});
    expectOnlyField<InstanceTpl, AmfLongMap<int32_t>>("instanceBoss", i(7), 8, {});
    expectOnlyField<InstanceTpl, std::string>("title", "Склеп", 9, "Склеп");

    Template::Collection collection =
        readTemplateCollection(object({{"items", array({i(10), i(11), i(12)})}}));
    EXPECT_EQ(collection.items(), (AmfMap<int32_t>{{"0", 10}, {"1", 11}, {"2", 12}}));
    EXPECT_FALSE(collection.has<Template::Collection::Field::condVisible>());
    EXPECT_EQ(collection.condVisible().kind, ExpressionTree::None);

    // The property class reads "costRate" first and as a double.
    EXPECT_EQ(readRepairType(object({{"costRate", "1.5"}})).getCostRate(), 1.5);
    EXPECT_EQ(readRepairType(object({{"costRate", true}})).getCostRate(), 1.0);
    EXPECT_EQ(readRepairType(object({})).getCostRate(), 0.0);

    MountEffectOffset offset = readMountEffectOffset(object({{"dx", -7.9}, {"dy", "12"}, {"animLabel", i(5)}}));
    EXPECT_EQ(offset.getDx(), -7);
    EXPECT_EQ(offset.getDy(), 12);
    EXPECT_EQ(offset.getAnimLabel(), "5");
    EXPECT_EQ(readMountTpl(object({{"skills", object({{"maxHp", i(12)}, {"agil", "0.5"}})}})).getSkills(),
              (AmfMap<double>{{"agil", 0.5}, {"maxHp", 12.0}}));
    EXPECT_EQ(readMountTpl(core::Amf("text")).getId(), 0);
}

TEST(CollectionTable, CollectionsHoldingAnItemByTheirIds)
{
    auto collections = readAmfLongMap<Template::Collection>(object({
        {"1", object({{"id", i(100)}, {"items", object({{"a", i(7)}, {"b", i(8)}})}})},
        {"2", object({{"id", i(200)}, {"items", array({i(9), i(7)})}})},
        {"3", object({{"id", i(300)}, {"items", object({{"7", i(70)}})}})},
    }));
    EXPECT_EQ(collectionsWithItem(collections, 7), (std::set<int32_t>{100, 200}));
    EXPECT_EQ(collectionsWithItem(collections, 70), (std::set<int32_t>{300}));
    EXPECT_TRUE(collectionsWithItem(collections, 1).empty());
}

TEST(ReputationRanksTable, IndexByReputationAscendingByValue)
{
    struct Rank {
        const char* key;
        core::Amf reputationId, attrValue;
    };
    struct Case {
        const char* what;
        std::vector<Rank> ranks;
        std::map<int32_t, std::vector<int32_t>> keysByReputation;
    };
    const Case cases[] = {
        {"equal values keep key order", {{"1", i(7), i(50)}, {"2", i(7), i(10)}, {"3", i(7), i(10)}}, {{7, {2, 3, 1}}}},
        {"two reputations", {{"4", i(8), i(5)}, {"5", i(7), i(1)}, {"6", i(8), i(2)}}, {{7, {5}}, {8, {6, 4}}}},
        {"no reputation id files under 0", {{"1", null(), i(3)}, {"2", i(0), i(1)}}, {{0, {2, 1}}}},
        {"no value sorts as 0", {{"1", i(3), i(1)}, {"2", i(3), null()}, {"3", i(3), i(-1)}}, {{3, {3, 2, 1}}}},
        {"non-numeric names are skipped", {{"x", i(3), i(1)}, {"-2", i(3), i(1)}}, {{3, {-2}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        core::Amf file = core::Amf::makeArray();
        for (const Rank& r : c.ranks)
            file[r.key] = object({{"id", core::Amf(r.key)}, {"reputationId", r.reputationId}, {"attrValue", r.attrValue}});
        ReputationRanks table = readReputationRanks(file);
        std::map<int32_t, std::vector<int32_t>> got;
        for (const auto& group : table.ranksByReputation) {
            for (const ReputationRank& rank : group.second)
                got[group.first].push_back(rank.id());
        }
        EXPECT_EQ(got, c.keysByReputation);
    }

    ReputationRanks table = readReputationRanks(object({{"1", object({{"reputationId", i(7)}})}}));
    EXPECT_EQ(table.ranks.size(), 1u);
    EXPECT_EQ(table.ranksOf(7).size(), 1u);
    EXPECT_TRUE(table.ranksOf(8).empty());
    for (const core::Amf& empty : {core::Amf::makeArray(), null(), core::Amf(5)}) {
        ReputationRanks none = readReputationRanks(empty);
        EXPECT_TRUE(none.ranks.empty());
        EXPECT_TRUE(none.ranksByReputation.empty());
    }
}

TEST(ReputationRanksTable, LoadsThroughTheTableBlockWithItsIndex)
{
    const StaticTables::Entry* entry = StaticTables::findEntry("reputationRanks");
    ASSERT_NE(entry, nullptr);
    core::Amf file = array({object({{"id", i(1)}, {"reputationId", i(7)}, {"attrValue", i(50)}}),
                            object({{"id", i(2)}, {"reputationId", i(7)}, {"attrValue", i(10)}})});
    ASSERT_TRUE(entry->store(entry->need.converter(std::move(file)), "reputationRanks.amf"));
    const ReputationRanks& stored = World::instance().getReputationRanks();
    EXPECT_EQ(stored.ranks.size(), 2u);
    ASSERT_EQ(stored.ranksOf(7).size(), 2u);
    EXPECT_EQ(stored.ranksOf(7).front().id(), 2);

    // An empty file empties both the ranks and the index.
    ASSERT_TRUE(entry->store(entry->need.converter(core::Amf()), "reputationRanks.amf"));
    EXPECT_TRUE(World::instance().getReputationRanks().ranks.empty());
    EXPECT_TRUE(World::instance().getReputationRanks().ranksByReputation.empty());
}

TEST(SettingsRecords, SingleRecordsReadFromTheTopValue)
{
    PartySettings party = readPartySettings(object({{"minLevel", i(10)}, {"maxUserCnt", i(5)}}));
    EXPECT_EQ(party.amfRecord().entryCount(), 2u);
    EXPECT_EQ(party.maxUserCnt(), 5);
    EXPECT_EQ(party.maxRaidUserCnt(), 0);
    EXPECT_EQ(party.mentorsTicketTTL(), 0.0);
    expectOnlyField<PartySettings, double>("mentorsTicketTTL", i(60), 5, 60.0);

    EXPECT_TRUE(readClanSettings(array({i(1), i(2)})).amfRecord().empty());
    expectOnlyField<ClanSettings, AmfLongMap<int32_t>>("registerItems", array({i(4), i(5)}), 1, {{0, 4}, {1, 5}});
    expectOnlyField<ClanSettings, double>("joinCost", i(3), 4, 3.0);
    expectOnlyField<ClanSettings, std::string>("clanWarWantedDescription", "w", 29, "w");

    // Clan assaults have the assault template's layout: "order" a double.
    expectOnlyField<Template::ClanAssault, double>("order", i(3), 2, 3.0);
    expectOnlyField<Template::ClanAssault, std::string>("title", "Штурм", 4, "Штурм");
}

TEST(TranslationTable, EveryMemberBecomesAText)
{
    auto table = readAmfMap<std::string>(object({{"0123456789abcdef0123456789abcdef", "Привет"},
                                                 {"", "пусто"},
                                                 {"n", i(12)},
                                                 {"t", true},
                                                 {"o", object({})}}));
    EXPECT_EQ(table, (AmfMap<std::string>{{"", "пусто"},
                                          {"0123456789abcdef0123456789abcdef", "Привет"},
                                          {"n", "12"},
                                          {"o", ""},
                                          {"t", "1"}}));
    EXPECT_EQ(readAmfMap<std::string>(array({"a", "b"})), (AmfMap<std::string>{{"0", "a"}, {"1", "b"}}));
}
