#pragma once

#include "data/AmfRecord.h"

// One entry of the game calendar.
#define CALENDAR_ITEM_FIELDS(F) \
    F(0, "id", int32_t, id) \
    F(1, "next", int32_t, next) \
    F(2, "inProgress", bool, inProgress) \
    F(3, "areas", AmfLongMap<int32_t>, areas)

class CalendarItem {
    AMF_RECORD(CalendarItem, CALENDAR_ITEM_FIELDS)
};
AMF_RECORD_READER(CalendarItem, readCalendarItem)
