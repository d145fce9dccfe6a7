#pragma once

#include "data/AmfRecord.h"

// One step of a quest.
#define SUBPOINT_FIELDS(F)                 \
    F(0, "subpointId", int32_t, subpointId) \
    F(1, "order", int32_t, order)           \
    F(2, "text", std::string, text)         \
    F(3, "key", std::string, key)

class Subpoint {
    AMF_RECORD(Subpoint, SUBPOINT_FIELDS)
};
AMF_RECORD_READER(Subpoint, readSubpoint)
