#include "swf/script/as_c_function.h"
#include "swf/script/as_environment.h"
#include "swf/script/as_object.h"
#include "swf/script/as_s_function.h"
#include "swf/script/as_value.h"
#include "swf/script/call_record.h"
#include "swf/script/execution_budget.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace script_function_test {

using gameswf::as_environment;
using gameswf::as_object;
using gameswf::as_s_function;
using gameswf::as_value;
using gameswf::smart_ptr;
using gameswf::swf_string;

std::string text(const as_value& v) {
    return v.to_string().c_str();
}

// Stands in for the ActionScript 1/2 interpreter: runs the test's body for
// each call and records what it saw.
std::function<void(as_environment* env, as_value* result)> body;

void testRunner(const gameswf::action_buffer&, as_environment* env, int, int, as_value* result,
                const std::vector<gameswf::with_stack_entry>&, bool) {
    if (body) {
        body(env, result);
    }
}

struct ScriptFunctionTest : ::testing::Test {
    void SetUp() override { as_s_function::set_body_runner(testRunner); }
    void TearDown() override {
        as_s_function::set_body_runner(nullptr);
        body = nullptr;
        gameswf::execution_budget::set_log_sink(nullptr);
    }

    static smart_ptr<as_s_function> makeFunction(bool function2, int registers, uint16_t flags,
                                                 const std::vector<std::pair<int, const char*>>& params) {
        gameswf::action_buffer bytes(std::vector<uint8_t>{0});
        smart_ptr<as_s_function> f(new as_s_function(nullptr, bytes, 0, {}));
        if (function2) {
            f->set_is_function2();
        }
        f->set_local_register_count(uint8_t(registers));
        f->set_function2_flags(flags);
        for (const auto& p : params) {
            f->add_arg(p.first, swf_string(p.second));
        }
        return f;
    }

    // Calls f with this and the arguments pushed as a script does.
    static as_value call(as_environment& env, as_object* f, as_object* self, const std::vector<as_value>& args) {
        for (size_t i = args.size(); i > 0; --i) {
            env.push(args[i - 1]);
        }
        as_value result;
        as_value::call_function(&result, as_value(f), &env, as_value(self), int(args.size()), env.get_top_index());
        env.drop(int(args.size()));
        return result;
    }

    static as_value local(as_environment* env, const char* name) {
        as_value* v = env->find_local(swf_string(name));
        return v ? *v : as_value();
    }
};

TEST_F(ScriptFunctionTest, Function2PreloadsRegistersInTheirOrder)
{
    as_environment env(nullptr);
    smart_ptr<as_object> self(new as_object(nullptr));
    smart_ptr<as_object> proto(new as_object(nullptr));
    self->set_proto(proto.get_ptr());
    auto f = makeFunction(true, 3, as_s_function::PRELOAD_THIS | as_s_function::PRELOAD_ARGUMENTS |
                                       as_s_function::PRELOAD_SUPER,
                          {{0, "named"}, {3, "inRegister"}});
    std::vector<as_value> seen;
    body = [&](as_environment* e, as_value* result) {
        seen = {e->local_register(1), e->local_register(2), e->local_register(3), local(e, "named"),
                local(e, "this"), local(e, "arguments"), local(e, "super")};
        as_value length;
        e->local_register(2).to_object()->get_member(swf_string("2"), &length);
        seen.push_back(length);
        result->set_string("done");
        e->push(as_value("left behind"));
    };
    int height = env.height();
    as_value result = call(env, f.get_ptr(), self.get_ptr(), {as_value(1.0), as_value(2.0), as_value(3.0)});
    EXPECT_EQ(text(result), "done");
    ASSERT_EQ(seen.size(), 8u);
    EXPECT_EQ(seen[0].to_object(), self.get_ptr());   // this
    EXPECT_TRUE(seen[1].to_object() != nullptr);       // arguments
    EXPECT_EQ(seen[2].to_object(), proto.get_ptr());  // super, over the parameter's register 3
    EXPECT_EQ(text(seen[3]), "1");
    EXPECT_EQ(seen[4].to_object(), self.get_ptr());
    EXPECT_EQ(seen[5].to_object(), seen[1].to_object());
    EXPECT_EQ(seen[6].to_object(), proto.get_ptr());
    EXPECT_EQ(text(seen[7]), "3");  // all arguments, not only the declared ones
    // The stack, the locals and the registers are cut back.
    EXPECT_EQ(env.height(), height);
    EXPECT_EQ(env.local_frame_size(), 0);
    EXPECT_EQ(env.local_register_count(), 0);
}

TEST_F(ScriptFunctionTest, SuppressedNamesAreNotBoundAndOutOfRangeRegistersBecomeLocals)
{
    as_environment env(nullptr);
    auto f = makeFunction(true, 1,
                          as_s_function::SUPPRESS_THIS | as_s_function::SUPPRESS_ARGUMENTS |
                              as_s_function::SUPPRESS_SUPER,
                          {{1, "a"}, {9, "far"}, {-3, "negative"}});
    std::vector<as_value> seen;
    body = [&](as_environment* e, as_value*) {
        seen = {local(e, "this"), local(e, "arguments"), local(e, "super"), e->local_register(1), local(e, "far"),
                local(e, "negative"), local(e, "a")};
    };
    call(env, f.get_ptr(), nullptr, {as_value("A"), as_value("F"), as_value("N")});
    ASSERT_EQ(seen.size(), 7u);
    EXPECT_TRUE(seen[0].is_undefined());
    EXPECT_TRUE(seen[1].is_undefined());
    EXPECT_TRUE(seen[2].is_undefined());
    EXPECT_EQ(text(seen[3]), "A");
    EXPECT_EQ(text(seen[4]), "F");
    EXPECT_EQ(text(seen[5]), "N");
    EXPECT_TRUE(seen[6].is_undefined());
}

TEST_F(ScriptFunctionTest, PlainFunctionsBindParametersThisAndSuper)
{
    as_environment env(nullptr);
    smart_ptr<as_object> self(new as_object(nullptr));
    auto f = makeFunction(false, 0, 0, {{0, "x"}, {0, "y"}, {0, "z"}});
    std::vector<as_value> seen;
    body = [&](as_environment* e, as_value*) {
        seen = {local(e, "x"), local(e, "y"), local(e, "z"), local(e, "this"), local(e, "arguments")};
        EXPECT_NE(e->find_local(swf_string("super")), nullptr);
    };
    call(env, f.get_ptr(), self.get_ptr(), {as_value(1.0), as_value(2.0)});
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(text(seen[0]), "1");
    EXPECT_EQ(text(seen[1]), "2");
    EXPECT_TRUE(seen[2].is_undefined());  // fewer arguments than parameters
    EXPECT_EQ(seen[3].to_object(), self.get_ptr());
    EXPECT_TRUE(seen[4].is_undefined());
}

TEST_F(ScriptFunctionTest, NestedCallsSeeTheirOwnRegisters)
{
    as_environment env(nullptr);
    auto inner = makeFunction(true, 2, 0, {{1, "v"}});
    auto outer = makeFunction(true, 2, 0, {{1, "v"}});
    std::vector<std::string> seen;
    int depth = 0;
    body = [&](as_environment* e, as_value*) {
        seen.push_back(text(e->local_register(1)));
        if (depth++ == 0) {
            e->push(as_value("inner"));
            as_value r;
            as_value::call_function(&r, as_value(inner.get_ptr()), e, as_value(), 1, e->get_top_index());
            e->drop(1);
            seen.push_back(text(e->local_register(1)));
        }
    };
    call(env, outer.get_ptr(), nullptr, {as_value("outer")});
    EXPECT_EQ(seen, (std::vector<std::string>{"outer", "inner", "outer"}));
}

TEST_F(ScriptFunctionTest, TheCallMethodPassesThisAndOneArgument)
{
    as_environment env(nullptr);
    smart_ptr<as_object> o(new as_object(nullptr));
    auto f = makeFunction(false, 0, 0, {{0, "p"}, {0, "q"}});
    int calls = 0;
    as_value thisSeen;
    as_value p;
    as_value q;
    body = [&](as_environment* e, as_value* result) {
        ++calls;
        thisSeen = local(e, "this");
        p = local(e, "p");
        q = local(e, "q");
        result->set_number(42);
    };
    as_value method;
    ASSERT_TRUE(f->get_member(swf_string("call"), &method));
    EXPECT_EQ(method.get_flags(), uint32_t(gameswf::AS_DONT_ENUM));

    as_value r = call(env, method.to_object(), f.get_ptr(), {as_value(o.get_ptr())});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(r.to_number(), 42);
    EXPECT_EQ(thisSeen.to_object(), o.get_ptr());
    EXPECT_TRUE(p.is_undefined());

    call(env, method.to_object(), f.get_ptr(), {as_value(o.get_ptr()), as_value(1.0), as_value(2.0)});
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(text(p), "1");
    EXPECT_TRUE(q.is_undefined());

    r = call(env, method.to_object(), f.get_ptr(), {});
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(r.is_undefined());
    EXPECT_TRUE(f->is(gameswf::AS_S_FUNCTION) && f->is(gameswf::AS_FUNCTION) && f->is(gameswf::AS_OBJECT));
    EXPECT_FALSE(f->is(gameswf::AS_C_FUNCTION));
    EXPECT_STREQ(as_value(f.get_ptr()).typeof_name(), "function");
    EXPECT_EQ(text(as_value(f.get_ptr())).rfind("<function 0x", 0), 0u);
}

int nativeDepth = 0;
int nativeDeepest = 0;
void callsItself(const gameswf::call_record& fn) {
    ++nativeDepth;
    if (nativeDepth > nativeDeepest) {
        nativeDeepest = nativeDepth;
    }
    // Twice per level: without the budget this would never end.
    for (int i = 0; i < 2; ++i) {
        as_value r;
        as_value::call_function(&r, *fn.this_value, fn.env, *fn.this_value, 0, 0);
    }
    fn.result->set_number(1);
    --nativeDepth;
}

TEST_F(ScriptFunctionTest, TheCallDepthLimitEndsASelfCallingChainAndLogsOnce)
{
    std::vector<std::string> lines;
    gameswf::execution_budget::set_log_sink([&](const std::string& line) { lines.push_back(line); });
    as_environment env(nullptr);
    as_value self(callsItself);
    gameswf::script_limits limits;
    for (int round = 0; round < 2; ++round) {
        nativeDeepest = 0;
        {
            gameswf::execution_budget::run run(limits, "movies/loop.swf");
            as_value r;
            as_value::call_function(&r, self, &env, self, 0, 0);
            EXPECT_EQ(r.to_number(), 1);
            EXPECT_TRUE(gameswf::execution_budget::current().stopped());
        }
        EXPECT_EQ(nativeDeepest, limits.callDepth);
        EXPECT_EQ(nativeDepth, 0);
        EXPECT_FALSE(gameswf::execution_budget::current().stopped());
        EXPECT_EQ(gameswf::execution_budget::current().depth(), 0);
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("call depth"), std::string::npos);
    EXPECT_NE(lines[0].find("movies/loop.swf"), std::string::npos);

    // A script function calling itself ends the same way, with its frames
    // cut back.
    auto f = makeFunction(true, 1, 0, {});
    int bodies = 0;
    body = [&](as_environment* e, as_value*) {
        ++bodies;
        as_value r;
        as_value::call_function(&r, as_value(f.get_ptr()), e, as_value(), 0, 0);
    };
    call(env, f.get_ptr(), nullptr, {});
    EXPECT_EQ(bodies, limits.callDepth);
    EXPECT_EQ(env.local_register_count(), 0);
    EXPECT_EQ(env.local_frame_size(), 0);
    body = nullptr;
}

}  // namespace script_function_test
