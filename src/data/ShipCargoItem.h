#pragma once

#include "data/AmfRecord.h"

// A cargo item of a ship (static table "shipCargo").
#define SHIP_CARGO_ITEM_FIELDS(F)           \
    F(0, "id", int32_t, id)                 \
    F(1, "itemTplId", int32_t, itemTplId)   \
    F(2, "cargoTplId", int32_t, cargoTplId)

class ShipCargoItem {
    AMF_RECORD(ShipCargoItem, SHIP_CARGO_ITEM_FIELDS)
};
AMF_RECORD_READER(ShipCargoItem, readShipCargoItem)
