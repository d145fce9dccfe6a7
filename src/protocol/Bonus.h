#pragma once

#include "data/AmfRecord.h"

// The daily bonus state.
#define BONUS_FIELDS(F) \
    F(0, "id", int32_t, id) \
    F(1, "time", double, time)

class Bonus {
    AMF_RECORD(Bonus, BONUS_FIELDS)
};
AMF_RECORD_READER(Bonus, readBonus)
