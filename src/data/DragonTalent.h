#pragma once

#include "core/ExpressionTree.h"
#include "data/AmfRecord.h"

// A talent a dragon can learn (static table "dragonTalents"). No "id": the
// table key is its id. "cost" maps item template ids to counts.
#define DRAGON_TALENT_FIELDS(F)              \
    F(0, "groupId", int32_t, groupId)        \
    F(1, "rank", int32_t, rank)              \
    F(2, "itemTplId", int32_t, itemTplId)    \
    F(3, "cond", ExpressionTree, cond)       \
    F(4, "cost", AmfLongMap<int32_t>, cost)

class DragonTalent {
    AMF_RECORD(DragonTalent, DRAGON_TALENT_FIELDS)
};
AMF_RECORD_READER(DragonTalent, readDragonTalent)
