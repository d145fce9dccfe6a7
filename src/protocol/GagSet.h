#pragma once

#include "data/AmfRecord.h"

// A chat gag in force. The time getter is named gagTime so that an event
// deriving from this record and BaseEvent reads unambiguously.
#define GAG_SET_FIELDS(F) \
    F(0, "period", int32_t, period) \
    F(1, "reason", std::string, reason) \
    F(2, "author", std::string, author) \
    F(3, "time", double, gagTime)

class GagSet {
    AMF_RECORD(GagSet, GAG_SET_FIELDS)
};
AMF_RECORD_READER(GagSet, readGagSet)
