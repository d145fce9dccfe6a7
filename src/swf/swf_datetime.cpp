#include "swf/swf_datetime.h"

#include <ctime>

namespace gameswf {

void set_time_field(int64_t* time, int field, int value)
{
    if (!time) {
        return;
    }
    std::time_t t = std::time_t(*time);
    std::tm parts{};
    if (!localtime_r(&t, &parts)) {
        return;
    }
    switch (field) {
        case k_time_year: parts.tm_year = value; break;
        case k_time_full_year: parts.tm_year = int(int64_t(value) - 1900); break;
        case k_time_month: parts.tm_mon = value; break;
        case k_time_day: parts.tm_mday = value; break;
        case k_time_weekday: parts.tm_wday = value; break;
        case k_time_hour: parts.tm_hour = value; break;
        case k_time_minute: parts.tm_min = value; break;
        case k_time_second: parts.tm_sec = value; break;
        default: return;
    }
    parts.tm_isdst = -1;
    std::time_t back = std::mktime(&parts);
    if (back == std::time_t(-1)) {
        return;
    }
    *time = int64_t(back);
}

}  // namespace gameswf
