#pragma once

#include "data/AmfRecord.h"

// A length of gag a moderator can choose (static table "gagPeriods").
#define GAG_PERIOD_FIELDS(F)          \
    F(0, "id", int32_t, id)           \
    F(1, "title", std::string, title) \
    F(2, "period", double, period)

class GagPeriod {
    AMF_RECORD(GagPeriod, GAG_PERIOD_FIELDS)
};
AMF_RECORD_READER(GagPeriod, readGagPeriod)
