#pragma once

#include "data/AmfRecord.h"

// The changing part of a ship. Its numbering is its own: "state" is field 3
// here and field 8 of ShipInfoData.
#define SHIP_STATE_DATA_FIELDS(F)                    \
    F(0, "id", std::string, id)                       \
    F(1, "prevAreaTplId", int32_t, prevAreaTplId)     \
    F(2, "areaTplId", int32_t, areaTplId)             \
    F(3, "state", int32_t, state)                     \
    F(4, "stateStart", double, stateStart)            \
    F(5, "pauseTime", double, pauseTime)              \
    F(6, "stateFinish", double, stateFinish)          \
    F(7, "durability", int32_t, durability)           \
    F(8, "holderFullness", int32_t, holderFullness)   \
    F(9, "captain", std::string, captain)

class ShipStateData {
    AMF_RECORD(ShipStateData, SHIP_STATE_DATA_FIELDS)
};
AMF_RECORD_READER(ShipStateData, readShipStateData)
