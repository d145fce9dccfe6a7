#include "swf/swf_datetime.h"

#include <gtest/gtest.h>

#include <ctime>

namespace swf_datetime_test {

int64_t localTime(int year, int month, int day, int hour, int minute, int second)
{
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    parts.tm_isdst = -1;
    return int64_t(std::mktime(&parts));
}

TEST(SwfDatetime, SetsOneLocalFieldAndRollsOver)
{
    const int64_t start = localTime(2020, 0, 31, 12, 30, 15);
    struct Case {
        int field;
        int value;
        int64_t expected;
    };
    const Case cases[] = {
        {gameswf::k_time_year, 99, localTime(1999, 0, 31, 12, 30, 15)},
        {gameswf::k_time_full_year, 2021, localTime(2021, 0, 31, 12, 30, 15)},
        {gameswf::k_time_month, 6, localTime(2020, 6, 31, 12, 30, 15)},   // the hour stays across summer time
        {gameswf::k_time_month, 1, localTime(2020, 2, 2, 12, 30, 15)},    // 31 February rolls into March
        {gameswf::k_time_day, 0, localTime(2019, 11, 31, 12, 30, 15)},
        {gameswf::k_time_weekday, 3, start},
        {gameswf::k_time_hour, 25, localTime(2020, 1, 1, 1, 30, 15)},
        {gameswf::k_time_minute, -1, localTime(2020, 0, 31, 11, 59, 15)},
        {gameswf::k_time_second, 0, localTime(2020, 0, 31, 12, 30, 0)},
        {42, 1, start},  // unknown field
    };
    for (const auto& c : cases) {
        int64_t t = start;
        gameswf::set_time_field(&t, c.field, c.value);
        EXPECT_EQ(t, c.expected) << c.field << " " << c.value;
    }
    gameswf::set_time_field(nullptr, 0, 0);
}

}  // namespace swf_datetime_test
