#pragma once

#include "data/AmfRecord.h"

// A kind of resource point (static table "farmPointTypes"); "quality" is the
// mastery rank that gathering at such a point requires.
#define FARM_POINT_TYPE_FIELDS(F)     \
    F(0, "id", int32_t, id)           \
    F(1, "title", std::string, title) \
    F(2, "icon", std::string, icon)   \
    F(3, "quality", int32_t, quality)

class FarmPointType {
    AMF_RECORD(FarmPointType, FARM_POINT_TYPE_FIELDS)
};
AMF_RECORD_READER(FarmPointType, readFarmPointType)
