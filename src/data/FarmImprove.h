#pragma once

#include "data/AmfRecord.h"

// An improvement for the resource points of a farm (static table
// "farmImproves"); a "farmPointTypeId" of 0 fits every point type of the farm.
#define FARM_IMPROVE_FIELDS(F)                        \
    F(0, "id", int32_t, id)                           \
    F(1, "farmId", int32_t, farmId)                   \
    F(2, "itemTplId", int32_t, itemTplId)             \
    F(3, "quality", int32_t, quality)                 \
    F(4, "farmPointTypeId", int32_t, farmPointTypeId)

class FarmImprove {
    AMF_RECORD(FarmImprove, FARM_IMPROVE_FIELDS)
};
AMF_RECORD_READER(FarmImprove, readFarmImprove)
