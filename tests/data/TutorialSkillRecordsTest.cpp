#include <gtest/gtest.h>

#include "data/DataTestSupport.h"
#include "data/QueueTeam.h"
#include "data/Skill.h"
#include "data/SkillGroup.h"
#include "data/Tutorial.h"

using datatest::array;
using datatest::i;
using datatest::null;
using datatest::object;

TEST(Tutorial, ModuleParams)
{
    struct Step {
        std::string initial, target, action, module, state;
        float delay;
    };
    struct Case {
        const char* what;
        std::string params;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"empty", "", {}},
        {"two groups", "module: bag , state:open}target:btn,action:tap,delay:1.5}",
         {{"", "", "", "bag", "open", 0.0f}, {"", "btn", "tap", "", "", 1.5f}}},
        {"text after the last brace", "module:bag} initial:x",
         {{"", "", "", "bag", "", 0.0f}, {"x", "", "", "", "", 0.0f}}},
        {"no keys", "hello}", {{"", "", "", "", "", 0.0f}}},
        {"delay not a number", "delay:soon}", {{"", "", "", "", "", 0.0f}}},
        {"delay read up to its first non-number", "delay: 2.5s }", {{"", "", "", "", "", 2.5f}}},
        {"blank lines between groups", "module:a}\n\n  module:b}\n", {{"", "", "", "a", "", 0.0f}, {"", "", "", "b", "", 0.0f}}},
    };
    for (const Case& c : cases) {
        Tutorial t = readTutorial(object({{"moduleParams", c.params}}));
        ASSERT_EQ(t.moduleActions.size(), c.steps.size()) << c.what;
        for (size_t k = 0; k < c.steps.size(); ++k) {
            const ModuleAction& a = t.moduleActions[k];
            const Step& s = c.steps[k];
            EXPECT_EQ(a.getInitial(), s.initial) << c.what;
            EXPECT_EQ(a.getTarget(), s.target) << c.what;
            EXPECT_EQ(a.getAction(), s.action) << c.what;
            EXPECT_EQ(a.getModule(), s.module) << c.what;
            EXPECT_EQ(a.getState(), s.state) << c.what;
            EXPECT_FLOAT_EQ(a.getDelay(), s.delay) << c.what;
        }
    }
    EXPECT_TRUE(readTutorial(object({})).moduleActions.empty());
}

TEST(Tutorial, RecordFields)
{
    Tutorial t = readTutorial(object({{"title", "Bag"},
                                      {"relativeX", "0.25"},
                                      {"deltaX", -3.7},
                                      {"steps", array({"a", i(2)})},
                                      {"finishedSteps", null()},
                                      {"moduleParams", "module:bag}"}}));
    EXPECT_EQ(t.title(), "Bag");
    EXPECT_EQ(t.relativeX(), 0.25);
    EXPECT_EQ(t.deltaX(), -3);
    EXPECT_EQ(t.steps(), (AmfLongMap<std::string>{{0, "a"}, {1, "2"}}));
    EXPECT_FALSE(t.has<Tutorial::Field::finishedSteps>());
    EXPECT_FALSE(t.has<Tutorial::Field::code>());
    Tutorial copy = t;
    EXPECT_EQ(copy.moduleActions.at(0).getModule(), "bag");
}

TEST(SkillRecords, PropertiesFromMembers)
{
    Skill visible = readSkill(object({{"id", i(7)}, {"visibility", "1"}, {"groupId", 2.9}, {"showK", "1.5"}}));
    EXPECT_EQ(visible.getId(), 7.0);
    EXPECT_TRUE(visible.getVisibility());
    EXPECT_FALSE(visible.getPercent());
    EXPECT_EQ(visible.getGroupId(), 2);
    EXPECT_EQ(visible.getShowK(), 1.5);
    EXPECT_FALSE(readSkill(object({{"visibility", "true"}})).getVisibility());

    SkillGroup group = readSkillGroup(object({{"id", i(3)}, {"title", "Combat"}}));
    EXPECT_EQ(group.getId(), 3.0);
    EXPECT_EQ(group.getTitle(), "Combat");

    QueueTeam team = readQueueTeam(object({{"order", 2.9}, {"queueTplId", "4"}}));
    EXPECT_EQ(team.getOrder(), 2);
    EXPECT_EQ(team.getQueueTplId(), 4);
    EXPECT_EQ(team.getTitle(), "");
}
