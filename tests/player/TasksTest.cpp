#include "core/Amf.h"
#include "data/GoalData.h"
#include "data/TaskData.h"
#include "data/TaskGoal.h"
#include "data/World.h"
#include "player/TaskVO.h"

#include "player/ModelRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace taskstest {

using core::Amf;

using playertest::object;

GoalData goal(int32_t id, Amf count = Amf(), Amf reached = Amf())
{
    Amf o = object({{"taskGoalId", Amf(id)}});
    if (!count.isUndefined())
        o["count"] = count;
    if (!reached.isUndefined())
        o["reached"] = reached;
    return readGoalData(o);
}

TEST(TargetObject, ParsesItsRecord)
{
    struct Case {
        const char* text;
        int32_t src;
        std::vector<int32_t> ids;
        int32_t id;
        const char* action;
        float iconX;
    };
    const Case cases[] = {
        {"type:bot, src:-12, id:5/7/, iconX: 2.5", -12, {5, 7}, 0, "", 2.5f},
        {"type:bot, src:12a, id:5", 99, {5}, 5, "", 0.0f},          // malformed src kept
        {"type:bot, id:x, iconX:abc", 99, {0}, 0, "", 0.0f},         // id x reads 0
        {"subType:buyInNonGlobalStore, action:take", 99, {}, 0, "buy", 0.0f},
        {"type:bot, iconX:-INF", 99, {}, 0, "", -INFINITY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TargetObjectVO t;
        t.setSrc(99);
        t.parse(c.text);
        EXPECT_EQ(t.getSrc(), c.src);
        EXPECT_EQ(t.getIds(), c.ids);
        EXPECT_EQ(t.getId(), c.id);
        EXPECT_EQ(t.getAction(), c.action);
        EXPECT_EQ(t.getIconX(), c.iconX);
    }
    // A second parse appends the ids again.
    TargetObjectVO twice;
    twice.parse("id:3");
    twice.parse("id:3");
    EXPECT_EQ(twice.getIds(), (std::vector<int32_t>{3, 3}));
    EXPECT_EQ(twice.getId(), 3); // set by the first parse, kept by the second

    TargetShopAreaLinkVO shop;
    shop.parse("type:bot, subType:buyInNonGlobalStore, src:4, npcAreaLinkId:77, status:x");
    EXPECT_EQ(shop.getType(), "areaLink");
    EXPECT_EQ(shop.getStatus(), "use");
    EXPECT_EQ(shop.getSrc(), 77);
    EXPECT_EQ(shop.getAction(), "buy");
}

class Tasks : public ::testing::Test {
protected:
    void SetUp() override
    {
        AmfLongMap<TaskGoal> goals;
        goals[1] = readTaskGoal(object({{"id", Amf(1)}, {"order", Amf(5)},
                                        {"hilights", Amf("{type:bot, src:3} {type:chest, src:4} "
                                                         "{type:areaLink, subType:buyInNonGlobalStore, "
                                                         "src:8, npcAreaLinkId:9} {type:farmSeed, src:2}")},
                                        {"additionalParams", Amf("{action: open , caption:Go, code:c1}")}}));
        goals[2] = readTaskGoal(object({{"id", Amf(2)}, {"order", Amf(1)}, {"hilights", Amf("{type:bot}")},
                                        {"notAvailableMobile", Amf(true)}}));
        goals[3] = readTaskGoal(object({{"id", Amf(3)}, {"order", Amf(2)}}));
        goals[4] = readTaskGoal(object({{"id", Amf(4)}, {"order", Amf(3)}, {"hilights", Amf("{type:bot}")}}));
        World::instance().setTaskGoals(goals);
    }
    void TearDown() override { World::instance().setTaskGoals({}); }
};

TEST_F(Tasks, GoalTargetsAndAdditionalInfo)
{
    TaskVO task;
    task.updateGoal(goal(1));
    const GoalVO& g = task.goals.at(1);
    ASSERT_EQ(g.bots.size(), 1u);
    EXPECT_EQ(g.bots[0].getSrc(), 3);
    // The plain location link and the shop link read from one record.
    ASSERT_EQ(g.areaLinks.size(), 2u);
    EXPECT_EQ(g.areaLinks[0].getSrc(), 8);
    EXPECT_EQ(g.areaLinks[1].getSrc(), 9);
    EXPECT_EQ(g.areaLinks[1].getStatus(), "use");
    EXPECT_EQ(g.farmSeeds.size(), 1u);
    EXPECT_TRUE(g.interfaces.empty());
    EXPECT_EQ(g.additionalInfo.action, "open");
    EXPECT_EQ(g.additionalInfo.caption, "Go");
    EXPECT_EQ(g.additionalInfo.code, "c1");
    // A goal without template has no targets.
    task.updateGoal(goal(50));
    EXPECT_TRUE(task.goals.at(50).bots.empty());
}

TEST_F(Tasks, GoalProgressRules)
{
    struct Step {
        Amf count;
        Amf reached;
        bool changed;
        int32_t countAfter;
    };
    const Step steps[] = {
        {Amf(2), Amf(), true, 2},          // grows while open
        {Amf(2), Amf(), false, 2},         // same count
        {Amf(2), Amf(true), true, 2},      // becomes reached
        {Amf(3), Amf(true), false, 3},     // stays reached
        {Amf(), Amf(), false, 3},          // reached cleared when absent
    };
    GoalVO g;
    g.id = 9;
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(n++);
        g.update(goal(9, s.count, s.reached));
        EXPECT_EQ(g.changed, s.changed);
        EXPECT_EQ(g.count, s.countAfter);
    }
    EXPECT_FALSE(g.reached);
    EXPECT_TRUE(g.wasReached);
}

TEST_F(Tasks, TaskUpdateFinishAndFollowedGoal)
{
    Amf goals = Amf::makeArray();
    goals.push_back(object({{"taskGoalId", Amf(1)}, {"count", Amf(1)}}));
    TaskVO task(readTaskData(object({{"taskId", Amf(7)}, {"finish", Amf(true)}, {"goals", goals}})));
    EXPECT_EQ(task.taskId, 7);
    EXPECT_FALSE(task.finished); // absent "finished"
    EXPECT_FALSE(task.isNew);    // the constructor does not notify
    EXPECT_TRUE(task.finish);
    task.update(readTaskData(object({{"taskId", Amf(7)}})), true);
    EXPECT_TRUE(task.isNew);

    task.followedGoalId = 1;
    task.updateGoal(goal(1, Amf(2)));
    EXPECT_EQ(task.followedGoalId, 1);
    EXPECT_EQ(task.goalsChanged, 1);
    task.goalsChanged = 0;
    task.updateGoal(goal(1, Amf(), Amf(true)));
    EXPECT_EQ(task.followedGoalId, 0);
    EXPECT_EQ(task.goalsChanged, 0);

    task.followedGoalId = 4;
    task.goalsChanged = 1;
    task.update(readTaskData(object({{"taskId", Amf(7)}, {"finished", Amf(true)}})), true);
    EXPECT_TRUE(task.finished);
    EXPECT_EQ(task.followedGoalId, 0);
    EXPECT_FALSE(task.finish);
    EXPECT_FALSE(task.isNew);
    EXPECT_EQ(task.goalsChanged, 0);
}

TEST_F(Tasks, FirstOpenGoal)
{
    TaskVO task;
    EXPECT_EQ(task.getFirstOpenGoalId(), 0);
    for (int32_t id : {1, 2, 3, 4})
        task.updateGoal(goal(id));
    // 2 is not for this client, 3 has no marker: 4 (order 3) beats 1 (order 5).
    EXPECT_EQ(task.getFirstOpenGoalId(), 4);
    task.updateGoal(goal(4, Amf(), Amf(true)));
    EXPECT_EQ(task.getFirstOpenGoalId(), 1);
    task.updateGoal(goal(1, Amf(), Amf(true)));
    EXPECT_EQ(task.getFirstOpenGoalId(), 0);
}

} // namespace taskstest
