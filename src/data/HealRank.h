#pragma once

#include "data/AmfRecord.h"

// A healer's rank (static table "healRanks"): it stands for injuries whose
// item template quality is at most "quality".
#define HEAL_RANK_FIELDS(F)               \
    F(0, "id", int32_t, id)               \
    F(1, "quality", int32_t, quality)     \
    F(2, "itemTplId", int32_t, itemTplId)

class HealRank {
    AMF_RECORD(HealRank, HEAL_RANK_FIELDS)
};
AMF_RECORD_READER(HealRank, readHealRank)
