#pragma once

#include "data/AmfRecord.h"

// A tool that works the points of a farm (static table "farmTools").
#define FARM_TOOL_FIELDS(F)                          \
    F(0, "id", int32_t, id)                           \
    F(1, "farmId", int32_t, farmId)                   \
    F(2, "itemTplId", int32_t, itemTplId)             \
    F(3, "quality", int32_t, quality)                 \
    F(4, "farmPointTypeId", int32_t, farmPointTypeId)

class FarmTool {
    AMF_RECORD(FarmTool, FARM_TOOL_FIELDS)
};
AMF_RECORD_READER(FarmTool, readFarmTool)
