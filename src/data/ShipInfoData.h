#pragma once

#include "data/BuffData.h"
#include "data/ItemData.h"

// One ship of a clan: where it lies or sails, its state and its equipment.
#define SHIP_INFO_DATA_FIELDS(F)                         \
    F(0, "id", std::string, id)                           \
    F(1, "shipTplId", int32_t, shipTplId)                 \
    F(2, "title", std::string, title)                     \
    F(3, "dockId", int32_t, dockId)                       \
    F(4, "items", AmfMap<ItemData>, items)                \
    F(5, "buffs", AmfLongMap<BuffData>, buffs)            \
    F(6, "prevAreaTplId", int32_t, prevAreaTplId)         \
    F(7, "areaTplId", int32_t, areaTplId)                 \
    F(8, "state", int32_t, state)                         \
    F(9, "stateStart", double, stateStart)                \
    F(10, "pauseTime", double, pauseTime)                 \
    F(11, "stateFinish", double, stateFinish)             \
    F(12, "durability", int32_t, durability)              \
    F(13, "holderFullness", int32_t, holderFullness)      \
    F(14, "captain", std::string, captain)

class ShipInfoData {
    AMF_RECORD(ShipInfoData, SHIP_INFO_DATA_FIELDS)
};
AMF_RECORD_READER(ShipInfoData, readShipInfoData)
