#pragma once

#include "data/AmfRecord.h"

#include <cstdint>

// A foreign ship that the clan's ship detector has found.
#define SHIP_DETECTED_VO_PROPERTIES(P)          \
    P(0, "id", int32_t, id, Id)                 \
    P(1, "kind", int32_t, kind, Kind)           \
    P(2, "cargoLoaded", int32_t, cargoLoaded, CargoLoaded)

class ShipDetectedVO {
public:
    SHIP_DETECTED_VO_PROPERTIES(AMF_PROPERTY_ACCESSORS_)

private:
    SHIP_DETECTED_VO_PROPERTIES(AMF_PROPERTY_MEMBER_)
};
