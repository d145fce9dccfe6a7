#pragma once

#include "data/AmfRecord.h"

// A piece of ship equipment (static table "shipEquipment").
#define SHIP_EQUIPMENT_ITEM_FIELDS(F)            \
    F(0, "id", int32_t, id)                      \
    F(1, "kind", int32_t, kind)                  \
    F(2, "quality", int32_t, quality)            \
    F(3, "moneyType", int32_t, moneyType)        \
    F(4, "price", int32_t, price)                \
    F(5, "buildDuration", double, buildDuration) \
    F(6, "skillModifier", double, skillModifier)

class ShipEquipmentItem {
    AMF_RECORD(ShipEquipmentItem, SHIP_EQUIPMENT_ITEM_FIELDS)
};
AMF_RECORD_READER(ShipEquipmentItem, readShipEquipmentItem)
