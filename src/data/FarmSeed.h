#pragma once

#include "data/AmfRecord.h"

// A seed that can be planted on the points of a farm (static table
// "farmSeeds").
#define FARM_SEED_FIELDS(F)                          \
    F(0, "id", int32_t, id)                           \
    F(1, "farmId", int32_t, farmId)                   \
    F(2, "itemTplId", int32_t, itemTplId)             \
    F(3, "quality", int32_t, quality)                 \
    F(4, "farmPointTypeId", int32_t, farmPointTypeId) \
    F(5, "clientData", std::string, clientData)       \
    F(6, "resourceTplId", int32_t, resourceTplId)     \
    F(7, "duration", double, duration)

class FarmSeed {
    AMF_RECORD(FarmSeed, FARM_SEED_FIELDS)
};
AMF_RECORD_READER(FarmSeed, readFarmSeed)
