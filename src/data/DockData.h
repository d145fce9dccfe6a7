#pragma once

#include "data/ShipInfoData.h"

// A dock of a clan with the ships lying at it. An array of ships is keyed
// "0", "1", ... by position, not by ship id: the dock window relies on the
// keys as sent.
#define DOCK_DATA_FIELDS(F)                            \
    F(0, "id", int32_t, id)                             \
    F(1, "dockTplId", int32_t, dockTplId)               \
    F(2, "state", int32_t, state)                       \
    F(3, "stateStart", double, stateStart)              \
    F(4, "stateFinish", double, stateFinish)            \
    F(5, "parkedShipId", std::string, parkedShipId)     \
    F(6, "ships", AmfMap<ShipInfoData>, ships)

class DockData {
    AMF_RECORD(DockData, DOCK_DATA_FIELDS)
};
AMF_RECORD_READER(DockData, readDockData)
