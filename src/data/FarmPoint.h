#pragma once

#include "data/AmfRecord.h"

// A place on a location where a profession gathers resources or hunts bots
// (static table "farmPoints"). "concurrent" is a number here but a flag in
// "farmPointGroups"; a point whose "concurrent" is not 0 is never a task
// goal's target.
#define FARM_POINT_FIELDS(F)                            \
    F(0, "id", int32_t, id)                             \
    F(1, "areaId", int32_t, areaId)                     \
    F(2, "farmId", int32_t, farmId)                     \
    F(3, "farmPointTypeId", int32_t, farmPointTypeId)   \
    F(4, "clientData", std::string, clientData)         \
    F(5, "farmPointGroupId", int32_t, farmPointGroupId) \
    F(6, "place", int32_t, place)                       \
    F(7, "resourceId", int32_t, resourceId)             \
    F(8, "concurrent", int32_t, concurrent)             \
    F(9, "eventId", int32_t, eventId)                   \
    F(10, "noShowCapacity", bool, noShowCapacity)

class FarmPoint {
    AMF_RECORD(FarmPoint, FARM_POINT_FIELDS)
};
AMF_RECORD_READER(FarmPoint, readFarmPoint)
