#pragma once

#include "data/AmfRecord.h"

// A resource that the points of a farm yield (static table "farmResources").
// "farmResourceTypeId" is a type code such as "meat"; "mapIconType" names the
// colour of the world map's crystal ("red", "blue" or "purple").
#define FARM_RESOURCE_FIELDS(F)                                 \
    F(0, "id", int32_t, id)                                     \
    F(1, "farmId", int32_t, farmId)                             \
    F(2, "itemTplId", int32_t, itemTplId)                       \
    F(3, "quality", int32_t, quality)                           \
    F(4, "farmPointTypeId", int32_t, farmPointTypeId)           \
    F(5, "farmResourceTypeId", std::string, farmResourceTypeId) \
    F(6, "mapIconType", std::string, mapIconType)

class FarmResource {
    AMF_RECORD(FarmResource, FARM_RESOURCE_FIELDS)
};
AMF_RECORD_READER(FarmResource, readFarmResource)
