#pragma once

#include "data/AmfRecord.h"

// The cells of a catacomb that the world map shows for an event (static table
// "catacombMaps"): "mapStamp" holds one character per cell.
#define CATACOMB_MAP_FIELDS(F)                  \
    F(0, "id", int32_t, id)                     \
    F(1, "mapAttribute", int32_t, mapAttribute) \
    F(2, "width", int32_t, width)               \
    F(3, "height", int32_t, height)             \
    F(4, "mapStamp", std::string, mapStamp)     \
    F(5, "eventId", int32_t, eventId)

class CatacombMap {
    AMF_RECORD(CatacombMap, CATACOMB_MAP_FIELDS)
};
AMF_RECORD_READER(CatacombMap, readCatacombMap)
