#pragma once

#include "data/AmfRecord.h"

// The rules of a sea fight (static table "seaFightTpls", known by its key
// only). The keys of "ammoTplIds" are the ammunition on offer.
#define SEA_FIGHT_TPL_FIELDS(F)                            \
    F(0, "roundDuration", double, roundDuration)           \
    F(1, "firstRoundDuration", double, firstRoundDuration) \
    F(2, "roundCount", int32_t, roundCount)                \
    F(3, "trueAmmo", bool, trueAmmo)                       \
    F(4, "defaultAmmo", int32_t, defaultAmmo)              \
    F(5, "ammoTplIds", AmfLongMap<int32_t>, ammoTplIds)

class SeaFightTpl {
    AMF_RECORD(SeaFightTpl, SEA_FIGHT_TPL_FIELDS)
};
AMF_RECORD_READER(SeaFightTpl, readSeaFightTpl)
