#pragma once

#include "data/AmfRecord.h"

// A map of the world map window (static table "maps"). A catacomb map is
// drawn from a "catacombMaps" record of one of the player's active events
// instead of "mapBg" and "mapFg".
#define MAP_FIELDS(F)                                  \
    F(0, "id", int32_t, id)                            \
    F(1, "title", std::string, title)                  \
    F(2, "width", int32_t, width)                      \
    F(3, "height", int32_t, height)                    \
    F(4, "mapBg", std::string, mapBg)                  \
    F(5, "mapFg", std::string, mapFg)                  \
    F(6, "tabIcon", std::string, tabIcon)              \
    F(7, "publicMap", bool, publicMap)                 \
    F(8, "singleMap", bool, singleMap)                 \
    F(9, "order", int32_t, order)                      \
    F(10, "seaRoutesJson", std::string, seaRoutesJson) \
    F(11, "isCatacomb", bool, isCatacomb)

class Map {
    AMF_RECORD(Map, MAP_FIELDS)
};
AMF_RECORD_READER(Map, readMap)
