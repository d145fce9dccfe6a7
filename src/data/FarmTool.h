#pragma once

#include "data/FarmNet.h"

// A tool that works the points of a farm (static table "farmTools"): the
// fields of a net, in the same order and types.
class FarmTool {
    AMF_RECORD(FarmTool, FARM_NET_FIELDS)
};
AMF_RECORD_READER(FarmTool, readFarmTool)
