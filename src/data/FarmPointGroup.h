#pragma once

#include "data/AmfRecord.h"

// Resource points that a location draws as one object (static table
// "farmPointGroups"). "concurrent" is a flag here but a number in "farmPoints".
#define FARM_POINT_GROUP_FIELDS(F)              \
    F(0, "id", int32_t, id)                     \
    F(1, "title", std::string, title)           \
    F(2, "areaId", int32_t, areaId)             \
    F(3, "farmId", int32_t, farmId)             \
    F(4, "clientData", std::string, clientData) \
    F(5, "concurrent", bool, concurrent)

class FarmPointGroup {
    AMF_RECORD(FarmPointGroup, FARM_POINT_GROUP_FIELDS)
};
AMF_RECORD_READER(FarmPointGroup, readFarmPointGroup)
