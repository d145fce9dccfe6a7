#include "swf/script/as_c_function.h"
#include "swf/script/as_environment.h"
#include "swf/script/as_object.h"
#include "swf/script/as_value.h"
#include "swf/script/builtin_methods.h"
#include "swf/script/call_record.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace script_value_test {


using gameswf::as_object;
using gameswf::as_value;
using gameswf::swf_string;

double nan() {
    return std::numeric_limits<double>::quiet_NaN();
}

double inf() {
    return std::numeric_limits<double>::infinity();
}

std::string text(const as_value& v) {
    return v.to_string().c_str();
}

TEST(ScriptValueTest, NumbersBecomeTheTextOfPercentPoint14g)
{
    struct Case {
        double number;
        const char* text;
    };
    const Case cases[] = {
        {0.1 + 0.2, "0.3"},
        {1e21, "1e+21"},
        {1152921504606846976.0, "1.1529215046068e+18"},  // 2 to the power 60
        {1.0 / 3.0, "0.33333333333333"},
        {123456789012345.0, "1.2345678901234e+14"},
        {12345678901234.0, "12345678901234"},
        {0.0001, "0.0001"},
        {0.00001, "1e-05"},
        {5e-324, "4.9406564584125e-324"},
        {-2.5, "-2.5"},
        {42.0, "42"},
        {inf(), "inf"},
        {-inf(), "-inf"},
        {-0.0, "-0"},
        {nan(), "NaN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text(as_value(c.number)), c.text) << c.text;
    }
}

TEST(ScriptValueTest, NumberTextsIgnoreTheProcessLocale)
{
    // A locale with a decimal comma, when the system has one.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    std::string saved = old ? old : "C";
    bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr ||
                 std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") != nullptr;
    EXPECT_EQ(text(as_value(1.5)), "1.5");
    EXPECT_EQ(as_value("2.25").to_number(), 2.25);
    std::setlocale(LC_NUMERIC, saved.c_str());
    if (!comma) {
        GTEST_LOG_(INFO) << "no locale with a decimal comma installed; checked in the C locale";
    }
}

TEST(ScriptValueTest, TextsAndOtherKindsBecomeNumbers)
{
    struct Case {
        as_value value;
        double number;
    };
    const Case cases[] = {
        {as_value(""), 0},
        {as_value(" 12"), 12},
        {as_value("\t\n7.5"), 7.5},
        {as_value("12 "), 0},
        {as_value("0x10"), 16},
        {as_value("-0x1F"), -31},
        {as_value("abc"), 0},
        {as_value("1e3"), 1000},
        {as_value("12px"), 0},
        {as_value(true), 1},
        {as_value(false), 0},
        {as_value(static_cast<as_object*>(nullptr)), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.to_number(), c.number) << text(c.value);
    }
    EXPECT_TRUE(std::isnan(as_value().to_number()));
    EXPECT_TRUE(std::isinf(as_value("inf").to_number()));
    gameswf::smart_ptr<as_object> obj(new as_object(nullptr));
    EXPECT_EQ(as_value(obj.get_ptr()).to_number(), 0);  // "[object Object]"
    EXPECT_EQ(as_value(1e300).to_int(), 2147483647);
    EXPECT_EQ(as_value(nan()).to_int(), 0);
}

TEST(ScriptValueTest, TruthinessAndTypeNames)
{
    gameswf::smart_ptr<as_object> obj(new as_object(nullptr));
    struct Case {
        as_value value;
        bool truth;
        const char* type;
    };
    const Case cases[] = {
        {as_value("0"), true, "string"},
        {as_value("false"), true, "string"},
        {as_value(""), false, "string"},
        {as_value(nan()), true, "number"},
        {as_value(0.0), false, "number"},
        {as_value(-0.0), false, "number"},
        {as_value(), false, "undefined"},
        {as_value(static_cast<as_object*>(nullptr)), false, "null"},
        {as_value(obj.get_ptr()), true, "object"},
        {as_value(true), true, "boolean"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.to_bool(), c.truth) << text(c.value);
        EXPECT_STREQ(c.value.typeof_name(), c.type) << text(c.value);
    }
    EXPECT_EQ(text(as_value()), "undefined");
    EXPECT_EQ(text(as_value(static_cast<as_object*>(nullptr))), "null");
    EXPECT_EQ(text(as_value(obj.get_ptr())), "[object Object]");
    EXPECT_EQ(text(as_value(true)), "true");
}

// A getter that answers the number 7.
void answerSeven(const gameswf::call_record& fn) {
    fn.result->set_number(7);
}

int getterCalls = 0;
void countedGetter(const gameswf::call_record& fn) {
    ++getterCalls;
    fn.result->set_string("got");
}

TEST(ScriptValueTest, LooseAndAbstractEqualityAcrossKinds)
{
    gameswf::smart_ptr<as_object> a(new as_object(nullptr));
    gameswf::smart_ptr<as_object> b(new as_object(nullptr));
    as_value null(static_cast<as_object*>(nullptr));
    as_value seven;
    seven.set_property(as_value(answerSeven), as_value());
    seven.set_property_target(a.get_ptr());

    struct Case {
        as_value left;
        as_value right;
        bool loose;
        bool abstract;
    };
    const Case cases[] = {
        {as_value(), null, true, true},
        {null, as_value(), true, true},
        {as_value("abc"), as_value("ABC"), false, false},
        {as_value("abc"), as_value("abc"), true, true},
        {as_value(nan()), as_value(nan()), false, false},
        {as_value(1.0), as_value(nan()), false, false},
        {as_value(1.0), as_value("1"), false, true},
        {as_value("1"), as_value(1.0), false, true},
        {as_value(7.0), seven, true, true},
        {null, as_value(false), false, true},
        {as_value(1.0), as_value(true), false, true},
        {as_value(true), as_value(1.0), false, true},
        {as_value(1.0), as_value(a.get_ptr()), false, false},
        {as_value(a.get_ptr()), as_value(a.get_ptr()), true, true},
        {as_value(a.get_ptr()), as_value(b.get_ptr()), false, false},
        {null, null, true, true},
        {as_value(), as_value(), true, true},
        {as_value(true), as_value("x"), false, false},
        {as_value(), as_value(0.0), false, false},
    };
    int i = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(c.left.equals(c.right), c.loose) << "case " << i;
        EXPECT_EQ(c.left.abstract_equals(c.right), c.abstract) << "case " << i;
        ++i;
    }
}

TEST(ScriptValueTest, AssignmentKeepsOrDropsFlagsAndReadsBoundProperties)
{
    gameswf::smart_ptr<as_object> obj(new as_object(nullptr));
    as_value v(obj.get_ptr());
    v.set_flags(gameswf::AS_DONT_ENUM);
    v.set_object(obj.get_ptr());
    EXPECT_EQ(v.get_flags(), uint32_t(gameswf::AS_DONT_ENUM));  // same object: nothing changes

    as_value flagged(3.0);
    flagged.set_flags(gameswf::AS_READ_ONLY);
    as_value dest;
    dest = flagged;
    EXPECT_EQ(dest.get_flags(), uint32_t(gameswf::AS_READ_ONLY));
    dest = as_value();
    EXPECT_EQ(dest.get_flags(), 0u);

    getterCalls = 0;
    as_value unbound;
    unbound.set_property(as_value(countedGetter), as_value());
    as_value copy(unbound);
    EXPECT_TRUE(copy.is_property());
    EXPECT_EQ(copy.get_property_object(), unbound.get_property_object());
    EXPECT_EQ(getterCalls, 0);

    as_value bound(unbound);
    bound.set_property_target(obj.get_ptr());
    as_value read;
    read = bound;
    EXPECT_EQ(getterCalls, 1);
    EXPECT_TRUE(read.is_string());
    EXPECT_EQ(text(read), "got");
    // A property without a target reads as undefined.
    EXPECT_EQ(text(unbound), "undefined");
}

TEST(ScriptValueTest, PlainValuesFindBuiltInMethodsButHoldNoNames)
{
    gameswf::member_table* strings = gameswf::builtin_methods(gameswf::BUILTIN_STRING_METHODS);
    ASSERT_NE(strings, nullptr);
    (*strings)[swf_string("length")] = as_value(answerSeven);
    as_value s("text");
    as_value out;
    EXPECT_TRUE(s.get_member(swf_string("LENGTH"), &out));
    EXPECT_TRUE(out.to_function() != nullptr);
    EXPECT_FALSE(s.find_property(swf_string("length"), &out));
    EXPECT_FALSE(as_value(1.0).get_member(swf_string("length"), &out));
    EXPECT_FALSE(as_value().get_member(swf_string("length"), &out));
    strings->clear();
    EXPECT_FALSE(s.get_member(swf_string("length"), &out));
    EXPECT_EQ(gameswf::builtin_methods(5), nullptr);
}

TEST(ScriptValueTest, CallingPassesThisArgumentsAndResult)
{
    gameswf::as_environment env(nullptr);
    gameswf::smart_ptr<as_object> self(new as_object(nullptr));
    env.push(as_value(2.0));
    env.push(as_value(1.0));
    struct Seen {
        static void record(const gameswf::call_record& fn) {
            fn.result->set_number(fn.arg(0).to_number() * 10 + fn.arg(1).to_number() + (fn.this_ptr ? 100 : 0) +
                                  (fn.arg(2).is_undefined() ? 1000 : 0) + (fn.arg(-1).is_undefined() ? 10000 : 0));
        }
    };
    as_value result(5.0);
    as_value func(Seen::record);
    as_value::call_function(&result, func, &env, as_value(self.get_ptr()), 2, env.get_top_index());
    EXPECT_EQ(result.to_number(), 11112);
    as_value::call_function(&result, as_value(3.0), &env, as_value(), 0, 0);
    EXPECT_TRUE(result.is_undefined());
}

}  // namespace script_value_test
