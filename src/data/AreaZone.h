#pragma once

#include <vector>

#include "data/AmfRecord.h"

// The cells of a zone's grid, one byte each: 0 for the character "0" of the
// member's text, 1 for any other character.
struct AreaZoneFills : std::vector<uint8_t> {
    AreaZoneFills() = default;
    explicit AreaZoneFills(const core::Amf& v);
};

// One zone of an area's map, read from one zone description object of the
// area's zone file.
#define AREA_ZONE_PROPERTIES(P)                       \
    P(0, "id", int32_t, id, Id)                       \
    P(1, "name", std::string, name, Name)             \
    P(2, "x", int32_t, x, X)                          \
    P(3, "y", int32_t, y, Y)                          \
    P(4, "width", int32_t, width, Width)              \
    P(5, "height", int32_t, height, Height)           \
    P(6, "subdivs", int32_t, subdivs, Subdivs)        \
    P(7, "color", int32_t, color, Color)              \
    P(8, "fills", AreaZoneFills, fills, Fills)

class AreaZone {
    AMF_PROPERTY_CLASS(AreaZone, AREA_ZONE_PROPERTIES)
};
