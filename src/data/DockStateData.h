#pragma once

#include "data/AmfRecord.h"

// The changing part of a dock.
#define DOCK_STATE_DATA_FIELDS(F)                  \
    F(0, "id", int32_t, id)                         \
    F(1, "state", int32_t, state)                   \
    F(2, "stateStart", double, stateStart)          \
    F(3, "stateFinish", double, stateFinish)        \
    F(4, "parkedShipId", std::string, parkedShipId)

class DockStateData {
    AMF_RECORD(DockStateData, DOCK_STATE_DATA_FIELDS)
};
AMF_RECORD_READER(DockStateData, readDockStateData)
