#pragma once

#include "data/AmfRecord.h"

// A slot of a ship (static table "shipSlots").
#define SHIP_SLOT_FIELDS(F)                       \
    F(0, "id", int32_t, id)                       \
    F(1, "equipmentKind", int32_t, equipmentKind)

class ShipSlot {
    AMF_RECORD(ShipSlot, SHIP_SLOT_FIELDS)
};
AMF_RECORD_READER(ShipSlot, readShipSlot)
