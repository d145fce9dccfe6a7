#include <gtest/gtest.h>

#include <boost/optional/optional_io.hpp>

#include "data/DataTestSupport.h"
#include "data/RecordEvents.h"

using datatest::array;
using datatest::i;
using datatest::null;
using datatest::object;

TEST(QuestEvents, TaskGoalsAreEngagedOnlyWhenSent)
{
    struct Case {
        const char* what;
        bool send;
        core::Amf goals;
        bool engaged;
        size_t count;
    };
    const Case cases[] = {
        {"empty array", true, array({}), true, 0},
        {"object keyed by goal id", true, object({{"4", object({{"taskGoalId", i(4)}})}, {"x", object({})}}), true, 1},
        {"a number", true, i(3), true, 0},
        {"null", true, null(), false, 0},
        {"absent", false, core::Amf(), false, 0},
    };
    for (const Case& c : cases) {
        core::Amf msg = object({{"evt", "taskInfo"}, {"taskId", i(8)}});
        if (c.send)
            msg["goals"] = c.goals;
        TaskInfo ev(msg);
        EXPECT_EQ(ev.code, 148);
        EXPECT_EQ(ev.getRecord().taskId(), 8);
        EXPECT_EQ(bool(ev.getRecord().goals()), c.engaged) << c.what;
        if (ev.getRecord().goals()) {
            EXPECT_EQ(ev.getRecord().goals()->size(), c.count) << c.what;
        }
    }
}

TEST(QuestEvents, GoalOptionalsTellFalseFromAbsent)
{
    TaskGoalInfo sent(object({{"taskGoalId", i(2)}, {"reached", false}, {"count", i(0)}}));
    EXPECT_EQ(sent.code, 149);
    EXPECT_EQ(sent.getRecord().reached(), boost::optional<bool>(false));
    EXPECT_EQ(sent.getRecord().count(), boost::optional<int32_t>(0));
    TaskGoalInfo bare(object({{"taskGoalId", i(2)}, {"reached", null()}}));
    EXPECT_FALSE(bare.getRecord().reached());
    EXPECT_FALSE(bare.getRecord().count());
}

TEST(QuestEvents, NpcDialog)
{
    NpcDialog ev(object({{"npcId", i(3)},
                         {"items", i(0)},
                         {"quests", array({object({{"questId", i(11)}, {"title", "Wolves"}})})}}));
    EXPECT_EQ(ev.code, 147);
    EXPECT_FALSE(ev.getRecord().items());
    EXPECT_TRUE(ev.getRecord().has<NpcDialogData::Field::items>());
    ASSERT_EQ(ev.getRecord().quests().size(), 1u);
    EXPECT_EQ(ev.getRecord().quests().at(0).title(), "Wolves");
    EXPECT_EQ(ev.getRecord().quests().at(0).status(), 0);
}

TEST(QuestEvents, ProcessQuestReply)
{
    ProcessQuestReply reply(object({{"pointId", "6"},
                                    {"awards", object({{"2", object({{"awardId", i(1)}, {"itemTplId", i(9)}})},
                                                       {"x", object({{"cnt", i(3)}})}})},
                                    {"history", array({object({{"npcId", i(1)}, {"text", "hi"}})})},
                                    {"goalPoint", object({{"subpointId", i(4)}, {"order", 2.5}})},
                                    {"subpoints", object({{"1", object({{"key", "k"}})}})}}));
    EXPECT_EQ(reply.code, 151);
    const ProcessQuestData& d = reply.getRecord();
    EXPECT_EQ(d.pointId(), 6);
    ASSERT_EQ(d.awards().size(), 1u);
    EXPECT_EQ(d.awards().at(2).getItemTplId(), 9);
    EXPECT_EQ(d.awards().at(2).getCnt(), 0);
    EXPECT_EQ(d.history().at(0).text(), "hi");
    EXPECT_EQ(d.goalPoint().order(), 2);
    EXPECT_EQ(d.subpoints().at(1).key(), "k");
    // No "goal": no entry, and the getter gives an empty goal.
    EXPECT_FALSE(d.has<ProcessQuestData::Field::goal>());
    EXPECT_EQ(d.goal().description(), "");

    ProcessQuestData copy = d;
    EXPECT_EQ(copy.awards().at(2).getAwardId(), 1);
}
