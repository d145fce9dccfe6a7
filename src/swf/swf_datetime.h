#pragma once

#include <cstdint>

namespace gameswf {

// Fields of a calendar time that set_time_field changes.
enum time_field : int {
    k_time_year = 0,       // years since 1900
    k_time_full_year = 1,  // the value minus 1900 is stored
    k_time_month = 2,      // 0-based
    k_time_day = 3,        // day of the month
    k_time_weekday = 4,    // ignored by the conversion back
    k_time_hour = 5,
    k_time_minute = 6,
    k_time_second = 7,
};

// Changes one field of *time (seconds since the epoch) in local time; values
// out of range roll over into the neighbouring fields. When the time cannot
// be broken down or put together again, or the field is unknown, *time stays.
void set_time_field(int64_t* time, int field, int value);

}  // namespace gameswf
