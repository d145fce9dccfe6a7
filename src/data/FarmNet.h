#pragma once

#include "data/AmfRecord.h"

// A net that can be put on the points of a farm (static table "farmNets");
// "farmTools" rows have the same layout.
#define FARM_NET_FIELDS(F)                           \
    F(0, "id", int32_t, id)                           \
    F(1, "farmId", int32_t, farmId)                   \
    F(2, "itemTplId", int32_t, itemTplId)             \
    F(3, "quality", int32_t, quality)                 \
    F(4, "farmPointTypeId", int32_t, farmPointTypeId)

class FarmNet {
    AMF_RECORD(FarmNet, FARM_NET_FIELDS)
};
AMF_RECORD_READER(FarmNet, readFarmNet)
