#include <gtest/gtest.h>

#include "data/DataTestSupport.h"
#include "data/PunishmentTpl.h"
#include "protocol/CalendarItem.h"
#include "protocol/EventInfo.h"
#include "protocol/FollowedQuestType.h"
#include "protocol/Preset.h"
#include "protocol/StatueData.h"
#include "protocol/UserInfoRecipe.h"
#include "protocol/UserTracking.h"

namespace sharedRecordsTest {
using datatest::array;
using datatest::i;
using datatest::null;
using datatest::object;
} // namespace sharedRecordsTest

TEST(SharedRecords, PunishmentTablesFollowTheIntegerKeyRule)
{
    using namespace sharedRecordsTest;
    core::Amf p = object({{"type", i(1)}});
    EXPECT_EQ(readAmfLongMap<PunishmentTpl>(array({p, p, p})).size(), 3u);
    core::Amf named = core::Amf::makeArray();
    named["7"] = p;
    named["-2"] = p;
    auto map = readAmfLongMap<PunishmentTpl>(named);
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map.begin()->first, -2);
    EXPECT_EQ(map.rbegin()->first, 7);
    EXPECT_EQ(map.at(7).reason(), "");
    EXPECT_FALSE(map.at(7).has<PunishmentTpl::Field::reason>());
}

TEST(SharedRecords, DoubleTablesConvertEveryKindOfElement)
{
    using namespace sharedRecordsTest;
    auto map = readAmfLongMap<double>(array({core::Amf("2.5kg"), core::Amf("kg"), core::Amf(true), core::Amf(false),
                                             null(), i(3), object({})}));
    EXPECT_EQ(map, (AmfLongMap<double>{{0, 2.5}, {1, 0.0}, {2, 1.0}, {3, 0.0}, {4, 0.0}, {5, 3.0}, {6, 0.0}}));
}

TEST(SharedRecords, ReadersKeepOnlyPresentFields)
{
    using namespace sharedRecordsTest;
    CalendarItem entry = readCalendarItem(object({{"id", i(2)}, {"areas", null()}, {"inProgress", i(1)}}));
    EXPECT_EQ(entry.id(), 2);
    EXPECT_TRUE(entry.inProgress());
    EXPECT_FALSE(entry.has<CalendarItem::Field::areas>());
    EXPECT_TRUE(entry.areas().empty());

    EventInfo attrsNumber = readEventInfo(object({{"attrs", i(4)}}));
    ASSERT_TRUE(attrsNumber.attrs());
    EXPECT_TRUE(attrsNumber.attrs()->empty());

    EXPECT_TRUE(readUserTracking(core::Amf(int32_t(5))).amfRecord().empty());

    UserInfoRecipe recipe = readUserInfoRecipe(core::Amf("recipe"));
    EXPECT_TRUE(recipe.amfRecord().empty());
    EXPECT_EQ(recipe.id(), 0);
    EXPECT_EQ(recipe.process(), 0.0);
    EXPECT_EQ(recipe.cooldown(), 0.0);

    EXPECT_EQ(readStatueData(object({{"viewId", 12.9}})).viewId(), 12);

    struct QuestCase {
        core::Amf reusable;
        bool expected;
    };
    for (const QuestCase& c : {QuestCase{core::Amf("1"), true}, QuestCase{core::Amf("0"), false}}) {
        FollowedQuestType quest = readFollowedQuestType(object({{"reusable", c.reusable}}));
        EXPECT_EQ(quest.reusable(), c.expected);
        EXPECT_FALSE(quest.reached());
    }
}

TEST(SharedRecords, PresetItemsArePresentOnlyWhenSent)
{
    using namespace sharedRecordsTest;
    EXPECT_FALSE(readPreset(object({{"id", i(1)}})).has<Preset::Field::items>());
    EXPECT_FALSE(readPreset(object({{"items", null()}})).has<Preset::Field::items>());
    Preset empty = readPreset(object({{"items", array({})}}));
    EXPECT_TRUE(empty.has<Preset::Field::items>());
    EXPECT_TRUE(empty.items().empty());

    core::Amf items = core::Amf::makeArray();
    items["1"] = object({{"itemId", i(55)}, {"itemTplId", i(9)}});
    items["x"] = object({{"itemId", "zz"}});
    Preset named = readPreset(object({{"items", items}, {"place", "bag"}}));
    ASSERT_EQ(named.items().size(), 1u);
    EXPECT_EQ(named.items().at(1).itemId(), "55");
    EXPECT_EQ(named.place(), "bag");
}
