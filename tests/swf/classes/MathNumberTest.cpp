#include "swf/classes/as_boolean.h"
#include "swf/classes/as_math.h"
#include "swf/classes/as_number.h"
#include "swf/classes/random_generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "swf/script/as_environment.h"
#include "swf/script/as_object.h"
#include "swf/script/as_value.h"
#include "swf/script/call_record.h"

namespace math_number_test {

using namespace gameswf;

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Calls a native routine with a this value and arguments (argument 0 on top).
as_value mathCall(as_c_function_ptr routine, const as_value& self, const std::vector<as_value>& args)
{
    as_environment env(nullptr);
    for (size_t i = args.size(); i > 0; --i)
        env.push(args[i - 1]);
    as_value result;
    call_record fn(&result, self.to_object(), self, &env, int(args.size()), env.get_top_index());
    routine(fn);
    return result;
}

TEST(MathNumberTest, MathFunctionsWithTheirNaNAndRoundingRules)
{
    struct Case {
        as_c_function_ptr routine;
        std::vector<as_value> args;
        double expected;
    };
    const Case cases[] = {
        {as_math_round, {as_value(2.5)}, 3},
        {as_math_round, {as_value(-2.5)}, -2},
        {as_math_round, {as_value(-0.4)}, 0},
        {as_math_max, {as_value(1), as_value(kNaN)}, kNaN},
        {as_math_max, {as_value(kNaN), as_value(1)}, 1},
        {as_math_max, {as_value(3), as_value(2)}, 3},
        {as_math_min, {as_value(1), as_value(kNaN)}, kNaN},
        {as_math_min, {as_value(kNaN), as_value(1)}, 1},
        {as_math_min, {as_value(3), as_value(2)}, 2},
        {as_math_abs, {as_value(-5)}, 5},
        {as_math_abs, {}, kNaN},
        {as_math_ceil, {as_value(1.2)}, 2},
        {as_math_floor, {as_value(-1.2)}, -2},
        {as_math_sqrt, {as_value(-1)}, kNaN},
        {as_math_pow, {as_value(2), as_value(10)}, 1024},
        {as_math_atan2, {as_value(1), as_value(0)}, std::atan2(1.0, 0.0)},
        {as_math_log, {as_value("1")}, 0},
        {as_math_exp, {as_value(0)}, 1},
        {as_math_cos, {as_value(0)}, 1},
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        const as_value r = mathCall(cases[i].routine, as_value(), cases[i].args);
        ASSERT_TRUE(r.is_number()) << "case " << i;
        if (std::isnan(cases[i].expected))
            EXPECT_TRUE(std::isnan(r.to_number())) << "case " << i;
        else
            EXPECT_DOUBLE_EQ(r.to_number(), cases[i].expected) << "case " << i;
    }
    // abs clears the sign bit of -0.
    EXPECT_FALSE(std::signbit(mathCall(as_math_abs, as_value(), {as_value(-0.0)}).to_number()));
}

TEST(MathNumberTest, RandomDrawsTheNextGeneratorStepScaledToTheClosedUnitRange)
{
    random_generator::reset();
    const uint32_t first = random_generator::next();
    random_generator::reset();
    EXPECT_DOUBLE_EQ(mathCall(as_math_random, as_value(), {}).to_number(), double(first) / 4294967295.0);
    for (int i = 0; i < 100; ++i) {
        const double r = mathCall(as_math_random, as_value(), {}).to_number();
        EXPECT_GE(r, 0.0);
        EXPECT_LE(r, 1.0);
    }
}

TEST(MathNumberTest, MathObjectHoldsHiddenConstantsAndFunctions)
{
    smart_ptr<as_object> math(new as_object(nullptr));
    math_init(math.get());
    as_value pi;
    ASSERT_TRUE(math->get_member("PI", &pi));
    EXPECT_DOUBLE_EQ(pi.to_number(), M_PI);
    as_value sqrt1_2;
    ASSERT_TRUE(math->get_member("SQRT1_2", &sqrt1_2));
    EXPECT_DOUBLE_EQ(sqrt1_2.to_number(), std::sqrt(0.5));
    EXPECT_EQ(math->member_count(), 26u);
    for (const auto& member : math->members())
        EXPECT_EQ(member.second.get_flags(), uint32_t(AS_DONT_ENUM)) << member.first.c_str();
    as_value random;
    ASSERT_TRUE(math->get_member("random", &random));
    EXPECT_NE(random.to_function(), nullptr);
}

TEST(MathNumberTest, NumberTextsWithAndWithoutARadix)
{
    struct Case {
        double value;
        std::vector<as_value> args;
        const char* text;
    };
    const Case cases[] = {
        {255, {as_value(16)}, "FF"},
        {35, {as_value(36)}, "Z"},
        {32, {as_value(36)}, "W"},
        {5, {as_value(1)}, ""},
        {5, {as_value(37)}, ""},
        {5, {as_value("x")}, ""},
        {0, {as_value(2)}, "0"},
        {12.9, {as_value(10)}, "12"},
        {10, {as_value(2.9)}, "1010"},
        {-255, {as_value(16)}, "-FF"},
        {kNaN, {as_value(16)}, "NaN"},
        {4294967296.0, {as_value(16)}, "-80000000"},
        {0.1, {}, "0.1"},
        {1e21, {}, "1e+21"},
        {kNaN, {}, "NaN"},
        {-0.0, {}, "-0"},
    };
    for (const Case& c : cases) {
        const as_value r = mathCall(as_number_tostring, as_value(c.value), c.args);
        EXPECT_TRUE(r.is_string()) << c.text;
        EXPECT_STREQ(r.to_string().c_str(), c.text);
    }
    EXPECT_TRUE(mathCall(as_number_valueof, as_value(3), {}).is_undefined());
}

TEST(MathNumberTest, NumberAndBooleanConstructorsGivePlainValues)
{
    struct Case {
        as_c_function_ptr ctor;
        std::vector<as_value> args;
        const char* text;
    };
    const Case cases[] = {
        {as_global_number_ctor, {as_value("12")}, "12"},
        {as_global_number_ctor, {}, "0"},
        {as_global_number_ctor, {as_value(1), as_value(2)}, "0"},
        {as_global_number_ctor, {as_value()}, "NaN"},
        {as_global_boolean_ctor, {as_value(0)}, "false"},
        {as_global_boolean_ctor, {as_value("a")}, "true"},
        {as_global_boolean_ctor, {as_value("a"), as_value("b")}, "false"},
        {as_global_boolean_ctor, {}, "false"},
    };
    for (const Case& c : cases) {
        const as_value r = mathCall(c.ctor, as_value(), c.args);
        EXPECT_TRUE(r.is_number() || r.is_bool()) << c.text;
        EXPECT_STREQ(r.to_string().c_str(), c.text);
    }
    EXPECT_STREQ(mathCall(as_boolean_tostring, as_value(true), {}).to_string().c_str(), "true");
    EXPECT_STREQ(mathCall(as_boolean_tostring, as_value(0), {}).to_string().c_str(), "false");
    EXPECT_TRUE(mathCall(as_boolean_valueof, as_value(true), {}).is_undefined());
}

} // namespace math_number_test
