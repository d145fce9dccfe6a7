#include <gtest/gtest.h>

#include "swf/classes/as_array.h"
#include "swf/classes/as_boolean.h"
#include "swf/classes/as_listener.h"
#include "swf/classes/as_math.h"
#include "swf/classes/as_number.h"
#include "swf/script/as_environment.h"
#include "swf/script/as_value.h"
#include "swf/script/call_record.h"

namespace native_bad_input_test {

using namespace gameswf;

// Every routine of these classes, called with no environment, no this and
// argument counts that do not fit, does nothing harmful.
TEST(NativeBadInputTest, RoutinesWithoutEnvironmentOrThisLeaveTheResultAlone)
{
    const as_c_function_ptr methods[] = {
        as_array_join, as_array_concat, as_array_slice, as_array_unshift, as_array_sort, as_array_shift,
        as_array_tostring, as_array_push, as_array_pop, as_array_length, as_array_set_length, as_array_splice,
        as_broadcaster_initialize, as_broadcaster_addlistener, as_broadcaster_removelistener,
        as_broadcaster_broadcastmessage, as_number_tostring, as_number_valueof, as_boolean_tostring,
        as_boolean_valueof};
    const int counts[] = {0, 1, 3, 1000000, -5};
    as_value none;
    for (as_c_function_ptr m : methods) {
        for (int count : counts) {
            as_value result;
            call_record fn(&result, nullptr, none, nullptr, count, count - 1);
            m(fn);
            EXPECT_TRUE(result.is_undefined() || result.is_string()) << count;
        }
    }
    // The constructors and Math give their neutral values: arguments that
    // are not there read as undefined.
    const struct {
        int count;
        int elements;
    } ctorCases[] = {{0, 0}, {1, 0}, {3, 3}, {-5, 0}};
    for (const auto& c : ctorCases) {
        as_value result;
        call_record fn(&result, nullptr, none, nullptr, c.count, c.count - 1);
        as_global_array_ctor(fn);
        ASSERT_NE(result.to_object(), nullptr);
        EXPECT_EQ(static_cast<as_array*>(result.to_object())->element_count(), c.elements) << c.count;
        as_global_number_ctor(fn);
        EXPECT_TRUE(result.is_number());
        as_math_max(fn);
        EXPECT_TRUE(result.is_number());
    }
    // Arguments below the bottom of the stack read as undefined.
    as_environment env(nullptr);
    env.push(as_value(1));
    as_value result;
    call_record deep(&result, nullptr, none, &env, 4, 0);
    as_math_pow(deep);
    EXPECT_TRUE(result.is_number());
    EXPECT_EQ(env.height(), 1);
}

} // namespace native_bad_input_test
