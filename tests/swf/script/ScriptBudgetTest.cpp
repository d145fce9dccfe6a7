#include "swf/script/as_environment.h"
#include "swf/script/as_object.h"
#include "swf/script/as_value.h"
#include "swf/script/call_record.h"
#include "swf/script/execution_budget.h"
#include "swf/script/player.h"
#include "swf/script/player_services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace script_budget_test {

using gameswf::as_object;
using gameswf::as_value;
using gameswf::execution_budget;
using gameswf::script_limits;
using gameswf::smart_ptr;
using gameswf::swf_string;

struct ScriptBudgetTest : ::testing::Test {
    void SetUp() override {
        execution_budget::set_log_sink([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override { execution_budget::set_log_sink(nullptr); }
    std::vector<std::string> lines;
};

long long endlessIterations = 0;
// A native loop that only ends when the budget says so.
void endlessLoop(const gameswf::call_record& fn) {
    endlessIterations = 0;
    while (execution_budget::current().charge()) {
        ++endlessIterations;
    }
    fn.result->set_string("ended");
}

TEST_F(ScriptBudgetTest, AnEndlessNativeLoopEndsLogsOnceAndTheNextAdvanceRunsNormally)
{
    script_limits limits;
    limits.workUnits = 50000;
    gameswf::as_environment env(nullptr);
    as_value loop(endlessLoop);
    for (int advance = 0; advance < 3; ++advance) {
        execution_budget::run run(limits, "movies/endless.swf");
        EXPECT_FALSE(execution_budget::current().stopped());
        as_value r;
        as_value::call_function(&r, loop, &env, as_value(), 0, 0);
        EXPECT_EQ(endlessIterations, limits.workUnits);
        // Whatever the script does next in this advance is refused.
        as_value::call_function(&r, loop, &env, as_value(), 0, 0);
        EXPECT_TRUE(r.is_undefined());
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("work units"), std::string::npos);

    // Another movie gets its own line.
    {
        execution_budget::run run(limits, "movies/other.swf");
        as_value r;
        as_value::call_function(&r, loop, &env, as_value(), 0, 0);
    }
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(ScriptBudgetTest, NativeLoopsOverMembersChargeOneUnitPerElement)
{
    smart_ptr<as_object> big(new as_object(nullptr));
    for (int i = 0; i < 1000; ++i) {
        big->set_member(swf_string(std::to_string(i)), as_value(double(i)));
    }
    script_limits limits;
    limits.workUnits = 100;
    {
        execution_budget::run run(limits, "movies/enumerate.swf");
        gameswf::as_value_stack stack;
        big->enumerate(&stack);
        EXPECT_EQ(stack.height(), 100);
        smart_ptr<as_object> copy(new as_object(nullptr));
        big->copy_to(copy.get_ptr());
        EXPECT_EQ(copy->member_count(), 0u);
    }
    gameswf::as_value_stack stack;
    big->enumerate(&stack);  // outside any run: the default budget
    EXPECT_EQ(stack.height(), 1000);
}

TEST_F(ScriptBudgetTest, TablesStacksAndStringsStayWithinTheirLimits)
{
    script_limits limits;
    limits.tableEntries = 10;
    limits.operandStack = 20;
    limits.stringBytes = 64;
    execution_budget::run run(limits, "movies/sizes.swf");
    execution_budget& budget = execution_budget::current();

    smart_ptr<as_object> obj(new as_object(nullptr));
    for (int i = 0; i < 50; ++i) {
        obj->set_member(swf_string(std::to_string(i)), as_value(1.0));
    }
    EXPECT_EQ(obj->member_count(), 10u);
    as_value out;
    EXPECT_FALSE(obj->get_member(swf_string("10"), &out));
    obj->set_member(swf_string("3"), as_value(7.0));  // existing members still change
    EXPECT_TRUE(obj->get_member(swf_string("3"), &out));
    EXPECT_EQ(out.to_number(), 7);
    EXPECT_FALSE(budget.stopped());

    EXPECT_TRUE(budget.fits_string(64));
    EXPECT_FALSE(budget.fits_string(65));
    EXPECT_FALSE(budget.stopped());

    gameswf::as_environment env(nullptr);
    for (int i = 0; i < 30; ++i) {
        env.push(as_value(double(i)));
    }
    EXPECT_EQ(env.height(), 20);
    EXPECT_TRUE(budget.stopped());
    EXPECT_FALSE(budget.charge());

    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("table entries"), std::string::npos);
    EXPECT_NE(lines[1].find("string size"), std::string::npos);
    EXPECT_NE(lines[2].find("operand stack"), std::string::npos);
}

}  // namespace script_budget_test

namespace script_budget_test {

TEST_F(ScriptBudgetTest, EachPlayerKeepsItsOwnLimits)
{
    smart_ptr<gameswf::player> tight(new gameswf::player());
    smart_ptr<gameswf::player> plain(new gameswf::player());
    script_limits limits;
    limits.workUnits = 10;
    gameswf::set_player_script_limits(tight.get_ptr(), limits);
    EXPECT_EQ(gameswf::player_script_limits(tight.get_ptr()).workUnits, 10);
    EXPECT_EQ(gameswf::player_script_limits(plain.get_ptr()).workUnits, script_limits().workUnits);
    {
        execution_budget::run run(tight.get_ptr(), "movies/tight.swf");
        EXPECT_TRUE(execution_budget::current().charge(10));
        EXPECT_FALSE(execution_budget::current().charge());
    }
    {
        execution_budget::run run(plain.get_ptr(), "movies/plain.swf");
        EXPECT_TRUE(execution_budget::current().charge(1000));
    }
    tight = nullptr;
    EXPECT_EQ(gameswf::player_script_limits(nullptr).workUnits, script_limits().workUnits);
}

}  // namespace script_budget_test
