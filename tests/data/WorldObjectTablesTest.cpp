#include <gtest/gtest.h>

#include <cmath>

#include "data/AreaObject.h"
#include "data/BeltPlace.h"
#include "data/DragonTalent.h"
#include "data/DragonTalentGroup.h"
#include "data/EventCounter.h"
#include "data/Npc.h"
#include "data/NpcAction.h"
#include "data/Smile.h"
#include "data/Statue.h"
#include "data/StatueView.h"
#include "data/Task.h"
#include "data/TaskGoal.h"
#include "data/TemplateAssaultTpl.h"
#include "data/Trend.h"
#include "data/StaticRecordTestSupport.h"

using datatest::array;
using datatest::i;
using datatest::null;
using datatest::object;
using statictest::expectNoField;
using statictest::expectOnlyField;

TEST(WorldObjectTables, FieldsLandAtTheirIndexes)
{
    // "order" is a double in an assault template and an int in a trend.
    expectOnlyField<Template::AssaultTpl, double>("order", i(3), 2, 3.0);
    expectOnlyField<Trend, int32_t>("order", 2.5, 13, 2);
    expectOnlyField<Trend, int32_t>("code", "17", 2, 17);
    expectOnlyField<Trend, int32_t>("itemId", i(40), 14, 40);
    expectOnlyField<Trend, AmfLongMap<int32_t>>("equipment", object({{"3", i(30)}}), 15, {{3, 30}});
    EXPECT_TRUE(readTrend(object({})).equipment().empty());
    // Belt places start with "code"; area objects have no id at all.
    expectOnlyField<BeltPlace, int32_t>("code", i(6), 0, 6);
    expectOnlyField<BeltPlace, int32_t>("id", i(2), 1, 2);
    expectOnlyField<AreaObject, std::string>("swf", "a.swf", 0, "a.swf");
    expectNoField<AreaObject>("id", i(1));
    expectOnlyField<Smile, bool>("personal", i(1), 4, true);
    expectOnlyField<Smile, std::string>("pictureMobile", "s.png", 5, "s.png");
    // A duration in a statue, a flag in a statue view.
    expectOnlyField<Statue, double>("underConstruction", i(3600), 4, 3600.0);
    expectOnlyField<StatueView, bool>("underConstruction", i(3600), 3, true);
    expectOnlyField<Statue, std::string>("historyDecr", "h", 5, "h");
    expectOnlyField<Npc, bool>("showRing", i(1), 8, true);
    expectOnlyField<Npc, int32_t>("locShopValor", i(12), 11, 12);
    expectOnlyField<Npc, std::string>("denyAttr", "d", 13, "d");
    expectOnlyField<NpcAction, int32_t>("buyItem", i(77), 3, 77);
    expectOnlyField<NpcAction, std::string>("attrActionFinish", "f", 7, "f");
    expectOnlyField<Task, AmfLongMap<int32_t>>("eventId", array({i(4)}), 35, {{0, 4}});
    expectOnlyField<Task, AmfLongMap<int32_t>>("sellItems", array({i(8)}), 36, {{0, 8}});
    expectOnlyField<Task, int32_t>("autoOpenNew", true, 26, 1);
    expectOnlyField<Task, bool>("hiddenInTaskList", i(1), 34, true);
    expectOnlyField<TaskGoal, std::string>("hilights", "{a}", 8, "{a}");
    expectOnlyField<TaskGoal, AmfLongMap<int32_t>>("battleRatingAwards", array({i(2)}), 16, {{0, 2}});
    // Talents and their groups have no id either.
    expectOnlyField<DragonTalent, int32_t>("groupId", i(2), 0, 2);
    expectOnlyField<DragonTalent, AmfLongMap<int32_t>>("cost", object({{"5", i(3)}}), 4, {{5, 3}});
    expectOnlyField<DragonTalentGroup, std::string>("title", "Огонь", 0, "Огонь");
    expectOnlyField<DragonTalentGroup, int32_t>("dmgType", i(4), 2, 4);
}

TEST(WorldObjectTables, OptionalAndAbsentFields)
{
    AreaObject plain = readAreaObject(object({{"swf", "a.swf"}}));
    EXPECT_FALSE(plain.swfMobile().has_value());
    AreaObject empty = readAreaObject(object({{"swfMobile", ""}}));
    ASSERT_TRUE(empty.swfMobile().has_value());
    EXPECT_EQ(*empty.swfMobile(), "");
    EXPECT_FALSE(readAreaObject(object({{"swfMobile", null()}})).swfMobile().has_value());

    EXPECT_FALSE(readNpc(object({})).showRing());
    EXPECT_TRUE(readNpcAction(object({})).items().empty());
    EXPECT_TRUE(readTask(object({})).eventId().empty());
    EXPECT_EQ(readTaskGoal(object({})).hilights(), "");
    EXPECT_EQ(readDragonTalent(object({})).cond().kind, ExpressionTree::None);
    EXPECT_EQ(readDragonTalent(object({{"cond", object({{"func", "cond.gender"}})}})).cond().kind,
              ExpressionTree::Call);
}

TEST(StatueTable, ConstructionPeriod)
{
    Statue building = readStatue(object({{"underConstruction", i(100)}}));
    EXPECT_TRUE(building.underConstructionAt(1000.0, 1099.0));
    EXPECT_FALSE(building.underConstructionAt(1000.0, 1100.0));
    EXPECT_FALSE(readStatue(object({})).underConstructionAt(1000.0, 1000.0));
}

TEST(EventCounterTable, ColoursAndDerivedValues)
{
    EventCounter counter = readEventCounter(object({{"color", "#FF8000"}, {"color2", "12345"}}));
    EXPECT_EQ(counter.color().value, 0xFF8000u);
    EXPECT_EQ(counter.color2().value, 0u);
    EXPECT_EQ(EventCounter::Field::color2, 11);

    struct MaxCase {
        core::Amf maxValue;
        int32_t progressMax;
    };
    const MaxCase maxCases[] = {
        {i(10), 10}, {9.9, 9}, {0.5, 1}, {i(0), 1}, {i(-4), 1}, {null(), 1}, {1e12, INT32_MAX}, {std::nan(""), 1},
    };
    for (const MaxCase& c : maxCases)
        EXPECT_EQ(readEventCounter(object({{"maxValue", c.maxValue}})).progressMax(), c.progressMax)
            << c.maxValue.toString();

    EXPECT_EQ(EventCounter::balanceShare(0, 0), 0.5);
    EXPECT_EQ(EventCounter::balanceShare(1, 3), 0.25);
    EXPECT_EQ(EventCounter::balanceShare(5, -5), 0.5);
}

TEST(EventCounterTable, CountersOfAnEventByOrder)
{
    auto counters = readAmfLongMap<EventCounter>(object({
        {"1", object({{"eventId", i(3)}, {"order", i(2)}, {"title", "b"}})},
        {"2", object({{"eventId", i(3)}, {"order", std::nan("")}, {"title", "nan"}})},
        {"3", object({{"eventId", i(4)}, {"order", i(0)}, {"title", "other"}})},
        {"4", object({{"eventId", i(3)}, {"order", 1.5}, {"title", "a"}})},
        {"5", object({{"eventId", i(3)}, {"order", i(2)}, {"title", "c"}})},
    }));
    std::vector<std::string> titles;
    for (const EventCounter* c : eventCountersOfEvent(counters, 3))
        titles.push_back(c->title());
    EXPECT_EQ(titles, (std::vector<std::string>{"a", "b", "c", "nan"}));
    EXPECT_TRUE(eventCountersOfEvent(counters, 9).empty());
}
