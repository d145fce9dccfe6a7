#pragma once

#include "data/AmfRecord.h"

// A reason a moderator gives for a gag (static table "gagReasons"); "period"
// is the key of its length in "gagPeriods".
#define GAG_REASON_FIELDS(F)          \
    F(0, "id", int32_t, id)           \
    F(1, "title", std::string, title) \
    F(2, "period", int32_t, period)

class GagReason {
    AMF_RECORD(GagReason, GAG_REASON_FIELDS)
};
AMF_RECORD_READER(GagReason, readGagReason)
