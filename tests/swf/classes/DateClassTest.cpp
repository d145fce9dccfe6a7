// The Date class called as scripts call it, with the time zone fixed.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "ClassCallSupport.h"
#include "swf/classes/as_date.h"

namespace date_class_test {

using namespace gameswf;
using namespace class_call;

class DateClassTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* tz = std::getenv("TZ");
        hadTz_ = tz != nullptr;
        if (hadTz_)
            oldTz_ = tz;
        // Central European time by rule, so no zone database is needed.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    void TearDown() override
    {
        if (hadTz_)
            setenv("TZ", oldTz_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    smart_ptr<as_object> makeDate(const std::vector<as_value>& args)
    {
        smart_ptr<as_object> d = construct(player_.get(), "Date", env_, args).to_object();
        EXPECT_TRUE(d != nullptr && d->is(AS_DATE));
        return d;
    }
    double get(as_object* d, const char* method) { return callMethod(d, method, env_).to_number(); }

    smart_ptr<player> player_ = new player();
    as_environment env_{player_.get()};
    bool hadTz_ = false;
    std::string oldTz_;
};

TEST_F(DateClassTest, ConstructorAppliesComponentsInTurn)
{
    smart_ptr<as_object> d = makeDate({as_value(2020), as_value(5), as_value(15), as_value(10), as_value(30),
                                       as_value(45), as_value(999)});
    struct Case {
        const char* getter;
        double value;
    };
    const Case cases[] = {
        {"getFullYear", 2020}, {"getYear", 120},  {"getMonth", 5},   {"getDate", 15},
        {"getHours", 10},      {"getMinutes", 30}, {"getSeconds", 45}, {"getDay", 1},
        {"getMilliseconds", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(get(d.get(), c.getter), c.value) << c.getter;
    // 2020-06-15 10:30:45 in Berlin summer time is 08:30:45 UTC.
    EXPECT_EQ(get(d.get(), "getTime"), 1592209845000.0);

    // Without arguments the date is now, in whole seconds.
    const double before = double(std::time(nullptr)) * 1000.0;
    const double now = get(makeDate({}).get(), "getTime");
    EXPECT_GE(now, before);
    EXPECT_LE(now, before + 5000.0);
}

TEST_F(DateClassTest, SettersNormaliseAndAnswerTheNewTime)
{
    struct Case {
        const char* label;
        const char* setter;
        std::vector<as_value> args;
        const char* getter;
        double read;
    };
    const Case cases[] = {
        {"31 February becomes early March", "setMonth", {as_value(1)}, "getMonth", 2},
        {"setYear keeps the value as years since 1900", "setYear", {as_value(99)}, "getFullYear", 1999},
        {"setFullYear takes the full year", "setFullYear", {as_value(99)}, "getFullYear", 99},
        {"month 12 is January of the next year", "setMonth", {as_value(12)}, "getFullYear", 2025},
        {"day 0 is the last day of the month before", "setDate", {as_value(0)}, "getDate", 31},
        {"hours", "setHours", {as_value(23)}, "getHours", 23},
        {"minutes", "setMinutes", {as_value(61)}, "getHours", 13},
        {"seconds", "setSeconds", {as_value(59)}, "getSeconds", 59},
    };
    for (const Case& c : cases) {
        // 31 January 2024, 12:00:00.
        smart_ptr<as_object> d = makeDate({as_value(2024), as_value(0), as_value(31), as_value(12), as_value(0),
                                           as_value(0)});
        const as_value answer = callMethod(d.get(), c.setter, env_, c.args);
        EXPECT_EQ(answer.to_number(), get(d.get(), "getTime")) << c.label;
        EXPECT_EQ(get(d.get(), c.getter), c.read) << c.label;
    }
}

TEST_F(DateClassTest, TimeWeekdayAndMillisecondRules)
{
    smart_ptr<as_object> d = makeDate({as_value(2024), as_value(0), as_value(31)});
    const double time = get(d.get(), "getTime");
    EXPECT_EQ(get(d.get(), "getDay"), 3);
    EXPECT_EQ(callMethod(d.get(), "setDay", env_, {as_value(5)}).to_number(), time);
    EXPECT_EQ(callMethod(d.get(), "setMilliseconds", env_, {as_value(500)}).to_number(), time);

    // A setter without an argument answers undefined and changes nothing;
    // "setTime" too.
    for (const char* setter : {"setMonth", "setFullYear", "setSeconds", "setMilliseconds", "setTime"}) {
        EXPECT_TRUE(callMethod(d.get(), setter, env_).is_undefined()) << setter;
        EXPECT_EQ(get(d.get(), "getTime"), time) << setter;
    }

    EXPECT_EQ(callMethod(d.get(), "setTime", env_, {as_value(1500)}).to_number(), 1000);
    EXPECT_EQ(callMethod(d.get(), "setTime", env_, {as_value(-1500)}).to_number(), -1000);
    // A time no calendar holds: getters answer -1, nothing breaks.
    callMethod(d.get(), "setTime", env_, {as_value(1e300)});
    EXPECT_EQ(get(d.get(), "getFullYear"), -1);
    callMethod(d.get(), "setTime", env_, {as_value(std::nan(""))});
    EXPECT_EQ(get(d.get(), "getTime"), 0);

    // Called on another object a method does nothing.
    smart_ptr<as_object> plain = new as_object(player_.get());
    EXPECT_TRUE(callValue(memberOf(d.get(), "getTime"), plain.get(), env_, {}).is_undefined());
}

} // namespace date_class_test
