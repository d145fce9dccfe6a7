#pragma once

#include "data/AmfRecord.h"

// The state of one world event of the events pad and the world map; an
// update carries only what changed.
#define EVENT_INFO_FIELDS(F) \
    F(0, "id", int32_t, id) \
    F(1, "active", boost::optional<bool>, active) \
    F(2, "finishTime", boost::optional<double>, finishTime) \
    F(3, "attrs", boost::optional<AmfMap<int32_t>>, attrs)

class EventInfo {
    AMF_RECORD(EventInfo, EVENT_INFO_FIELDS)
};
AMF_RECORD_READER(EventInfo, readEventInfo)
