#pragma once

#include "data/AmfRecord.h"

// A rank of the dragon (static table "dragonRanks"). Field 0 is "essences",
// "id" comes second.
#define DRAGON_RANK_FIELDS(F)              \
    F(0, "essences", int32_t, essences)    \
    F(1, "id", int32_t, id)                \
    F(2, "exp", int32_t, exp)              \
    F(3, "itemTplId", int32_t, itemTplId)  \
    F(4, "level", int32_t, level)          \
    F(5, "firstLevel", bool, firstLevel)

class DragonRank {
    AMF_RECORD(DragonRank, DRAGON_RANK_FIELDS)
};
AMF_RECORD_READER(DragonRank, readDragonRank)

// The first rank, in key order, that stands for the dragon level; null when
// none does.
const DragonRank* dragonRankOfLevel(const AmfLongMap<DragonRank>& ranks, int32_t level);
