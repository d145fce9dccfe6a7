#pragma once

#include "data/AmfRecord.h"

// A kind of ship equipment with its attributes (static table
// "shipEquipmentKinds").
#define SHIP_EQUIPMENT_KIND_FIELDS(F)      \
    F(0, "id", int32_t, id)                \
    F(1, "skills", AmfMap<double>, skills)

class ShipEquipmentKind {
    AMF_RECORD(ShipEquipmentKind, SHIP_EQUIPMENT_KIND_FIELDS)
};
AMF_RECORD_READER(ShipEquipmentKind, readShipEquipmentKind)
