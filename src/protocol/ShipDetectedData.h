#pragma once

#include "data/AmfRecord.h"

// A ship seen at sea.
#define SHIP_DETECTED_DATA_FIELDS(F) \
    F(0, "id", int32_t, id) \
    F(1, "kind", int32_t, kind) \
    F(2, "cargoLoaded", int32_t, cargoLoaded)

class ShipDetectedData {
    AMF_RECORD(ShipDetectedData, SHIP_DETECTED_DATA_FIELDS)
};
AMF_RECORD_READER(ShipDetectedData, readShipDetectedData)
