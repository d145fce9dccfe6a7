#include <gtest/gtest.h>

#include "data/DataTestSupport.h"
#include "protocol/UserInfo.h"

namespace userInfoTest {
using datatest::array;
using datatest::i;
using datatest::null;
using datatest::object;

core::Amf userInfo(std::initializer_list<std::pair<const char*, core::Amf>> members)
{
    core::Amf v = object(members);
    v["evt"] = "userInfo";
    return v;
}
} // namespace userInfoTest

TEST(UserInfo, OnlyEvtGivesAnEmptyRecord)
{
    using namespace userInfoTest;
    UserInfo info(userInfo({}));
    EXPECT_EQ(info.code, 9);
    EXPECT_TRUE(info.amfRecord().empty());
    EXPECT_FALSE(info.level());
    EXPECT_FALSE(info.access());
    EXPECT_FALSE(info.outward());
    EXPECT_FALSE(info.raid());
    EXPECT_EQ(UserInfo::FieldCount, 79u);
    EXPECT_EQ(UserInfo::Field::achievements, 78);
    EXPECT_EQ(UserInfo::Field::userState, 61);

    UserInfo notObject(core::Amf("userInfo"));
    EXPECT_TRUE(notObject.amfRecord().empty());
}

TEST(UserInfo, ReadsPresentFieldsAndTheirNestedRecords)
{
    using namespace userInfoTest;
    core::Amf calendar = core::Amf::makeArray();
    calendar["5"] = object({{"id", i(5)}});
    calendar["x"] = object({{"id", i(6)}});
    UserInfo info(userInfo({
        {"level", null()},
        {"exp", i(0)},
        {"access", object({})},
        {"raid", object({{"id", i(17)}})},
        {"calendar", calendar},
        {"moneyBonus", object({{"bonus", i(10)}})},
        {"dailyBonus", object({{"id", i(3)}, {"time", i(4)}})},
        {"onlineBonus", object({{"id", i(3)}, {"time", i(4)}})},
        {"gag", object({{"period", i(60)}, {"time", i(5)}})},
        {"tasks", object({{"active", array({object({{"taskId", i(8)}})})}})},
        {"userTracking", array({object({{"target", object({{"nick", "x"}})}})})},
        {"itemPresets", array({object({{"title", "pvp"}, {"items", array({object({{"slot", i(2)}})})}})})},
        {"recipes", array({object({{"id", i(4)}, {"cooldown", i(9)}})})},
        {"followedQuests", array({object({{"questId", i(2)}, {"reusable", "1"}})})},
        {"achievements", object({{"3", "2.5kg"}, {"4", true}})},
        {"customData", object({{"k", i(12)}})},
        {"expiredOfflineItems", array({object({{"itemTplId", i(7)}, {"cnt", i(2)}})})},
        {"availableSmiles", array({core::Amf(":)")})},
        {"userState", true},
        {"money", object({{"1", i(100)}})},
        {"mode", object({{"langs", i(3)}})},
        {"loan", object({{"max", i(500)}})},
    }));
    EXPECT_FALSE(info.level());
    ASSERT_TRUE(info.exp());
    EXPECT_EQ(*info.exp(), 0);
    ASSERT_TRUE(info.access());
    EXPECT_TRUE(info.access()->amfRecord().empty());
    EXPECT_FALSE(info.access()->ulOp());
    EXPECT_EQ(info.raid()->getId(), "17");
    EXPECT_TRUE(info.raid()->members.empty());
    ASSERT_EQ(info.calendar()->size(), 1u);
    EXPECT_EQ(info.calendar()->begin()->first, 5);
    EXPECT_EQ(info.moneyBonus()->bonus(), 10);
    EXPECT_FALSE(info.moneyBonus()->limit());
    EXPECT_EQ(info.dailyBonus()->get<Bonus::Field::id>(), 3);
    EXPECT_EQ(Bonus::Field::id, 0);
    EXPECT_EQ(OnlineBonus::Field::id, 1);
    EXPECT_EQ(info.onlineBonus()->id(), 3);
    EXPECT_EQ(info.onlineBonus()->time(), 4.0);
    EXPECT_EQ(info.gag()->period(), 60);
    EXPECT_EQ(info.gag()->gagTime(), 5.0);
    EXPECT_EQ(info.tasks()->active().at(0).taskId(), 8);
    EXPECT_TRUE(info.tasks()->finished().empty());
    EXPECT_EQ(info.userTracking()->at(0).target().nick(), "x");
    EXPECT_EQ(info.itemPresets()->at(0).items().at(0).slot(), 2);
    EXPECT_EQ(info.recipes()->at(0).cooldown(), 9.0);
    EXPECT_TRUE(info.followedQuests()->at(0).reusable());
    EXPECT_EQ(info.achievements()->at(3), 2.5);
    EXPECT_EQ(info.achievements()->at(4), 1.0);
    EXPECT_EQ(info.customData()->at("k"), "12");
    EXPECT_EQ(info.expiredOfflineItems()->at(0).cnt(), 2);
    EXPECT_EQ(info.availableSmiles()->at(0), ":)");
    EXPECT_TRUE(*info.userState());
    EXPECT_EQ(info.money()->getAmount1(), 100);
    EXPECT_EQ(info.mode()->langs(), 3);
    EXPECT_EQ(info.loan()->max(), 500);
}

TEST(UserInfo, KeepsOutwardAsTheValueItWas)
{
    using namespace userInfoTest;
    const core::Amf values[] = {object({{"hairColor", i(3)}}), array({i(1), i(2)}), core::Amf(2.5), core::Amf("look")};
    for (const core::Amf& v : values) {
        core::Amf msg = userInfo({{"outward", v}});
        UserInfo info(msg);
        ASSERT_TRUE(info.outward());
        EXPECT_EQ(info.outward()->dump(), v.dump());
        msg["outward"] = "changed";
        EXPECT_EQ(info.outward()->dump(), v.dump());
    }
}
