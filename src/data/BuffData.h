#pragma once

#include "data/AmfRecord.h"

// One buff on a player, a dragon or a ship.
#define BUFF_DATA_FIELDS(F)                \
    F(0, "id", int32_t, id)                \
    F(1, "itemTplId", int32_t, itemTplId)  \
    F(2, "createTime", double, createTime) \
    F(3, "expireTime", double, expireTime) \
    F(4, "denyDrop", bool, denyDrop)       \
    F(5, "injuryId", int32_t, injuryId)

class BuffData {
    AMF_RECORD(BuffData, BUFF_DATA_FIELDS)
};
AMF_RECORD_READER(BuffData, readBuffData)
