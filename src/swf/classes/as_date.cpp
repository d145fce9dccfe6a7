#include "swf/classes/as_date.h"

#include <cmath>
#include <ctime>

#include "swf/classes/class_support.h"
#include "swf/script/as_value.h"
#include "swf/script/call_record.h"
#include "swf/swf_datetime.h"

namespace gameswf {

namespace {

// The calendar fields a getter reads.
enum DateGetField { kDateYear, kDateFullYear, kDateMonth, kDateDay, kDateWeekday, kDateHour, kDateMinute,
                    kDateSecond };

as_date* dateThis(const call_record& fn)
{
    if (fn.this_ptr == nullptr || !fn.this_ptr->is(AS_DATE))
        return nullptr;
    return static_cast<as_date*>(fn.this_ptr);
}

// The field of the broken-down local time; -1 when the time cannot be
// broken down.
int64_t dateField(int64_t seconds, int field)
{
    const std::time_t t = std::time_t(seconds);
    std::tm parts{};
    if (localtime_r(&t, &parts) == nullptr)
        return -1;
    switch (field) {
    case kDateYear: return parts.tm_year;
    case kDateFullYear: return int64_t(parts.tm_year) + 1900;
    case kDateMonth: return parts.tm_mon;
    case kDateDay: return parts.tm_mday;
    case kDateWeekday: return parts.tm_wday;
    case kDateHour: return parts.tm_hour;
    case kDateMinute: return parts.tm_min;
    default: return parts.tm_sec;
    }
}

void dateSetMillisecondsResult(const call_record& fn, int64_t seconds)
{
    fn.result->set_number(double(seconds) * 1000.0);
}

template <int Field>
void dateGetter(const call_record& fn)
{
    if (as_date* date = dateThis(fn))
        fn.result->set_number(double(dateField(date->m_time, Field)));
}

// Setters of one calendar field (a time_field): without an argument nothing
// happens and the result stays undefined.
template <int Field>
void dateSetter(const call_record& fn)
{
    as_date* date = dateThis(fn);
    if (date == nullptr || fn.nargs < 1)
        return;
    set_time_field(&date->m_time, Field, fn.arg(0).to_int());
    dateSetMillisecondsResult(fn, date->m_time);
}

void dateGetTime(const call_record& fn)
{
    if (as_date* date = dateThis(fn))
        dateSetMillisecondsResult(fn, date->m_time);
}

// Without an argument the date stays as it is and the result undefined,
// like the other setters.
void dateSetTime(const call_record& fn)
{
    as_date* date = dateThis(fn);
    if (date == nullptr || fn.nargs < 1)
        return;
    const double seconds = std::trunc(fn.arg(0).to_number() / 1000.0);
    // Beyond about 292 billion years either way no calendar field exists;
    // the value is kept within 64 bits and NaN counts as 0.
    const double limit = 9.0e18;
    date->m_time = seconds != seconds ? 0 : int64_t(seconds > limit ? limit : (seconds < -limit ? -limit : seconds));
    dateSetMillisecondsResult(fn, date->m_time);
}

void dateGetMilliseconds(const call_record& fn)
{
    if (dateThis(fn) != nullptr)
        fn.result->set_int(0);
}

void dateSetMilliseconds(const call_record& fn)
{
    as_date* date = dateThis(fn);
    if (date != nullptr && fn.nargs >= 1)
        dateSetMillisecondsResult(fn, date->m_time);
}

} // namespace

as_date::as_date(player* p, int64_t seconds) : as_object(p), m_time(seconds) {}

as_date::~as_date() = default;

bool as_date::is(int type_id) const
{
    return type_id == AS_DATE || type_id == AS_OBJECT;
}

void as_global_date_ctor(const call_record& fn)
{
    smart_ptr<as_date> date(new as_date(fn.get_player(), int64_t(std::time(nullptr))));
    static const int fields[6] = {k_time_full_year, k_time_month, k_time_day, k_time_hour, k_time_minute,
                                  k_time_second};
    for (int i = 0; i < fn.nargs && i < 6; ++i)
        set_time_field(&date->m_time, fields[i], fn.arg(i).to_int());
    as_object* d = date.get();
    store_class_method(d, "getTime", &dateGetTime);
    store_class_method(d, "setTime", &dateSetTime);
    store_class_method(d, "getYear", &dateGetter<kDateYear>);
    store_class_method(d, "setYear", &dateSetter<k_time_year>);
    store_class_method(d, "getFullYear", &dateGetter<kDateFullYear>);
    store_class_method(d, "setFullYear", &dateSetter<k_time_full_year>);
    store_class_method(d, "getMonth", &dateGetter<kDateMonth>);
    store_class_method(d, "setMonth", &dateSetter<k_time_month>);
    store_class_method(d, "getDate", &dateGetter<kDateDay>);
    store_class_method(d, "setDate", &dateSetter<k_time_day>);
    store_class_method(d, "getDay", &dateGetter<kDateWeekday>);
    store_class_method(d, "setDay", &dateSetter<k_time_weekday>);
    store_class_method(d, "getHours", &dateGetter<kDateHour>);
    store_class_method(d, "setHours", &dateSetter<k_time_hour>);
    store_class_method(d, "getMinutes", &dateGetter<kDateMinute>);
    store_class_method(d, "setMinutes", &dateSetter<k_time_minute>);
    store_class_method(d, "getSeconds", &dateGetter<kDateSecond>);
    store_class_method(d, "setSeconds", &dateSetter<k_time_second>);
    store_class_method(d, "getMilliseconds", &dateGetMilliseconds);
    store_class_method(d, "setMilliseconds", &dateSetMilliseconds);
    fn.result->set_object(d);
}

} // namespace gameswf
