#pragma once

#include "data/AmfRecord.h"

// A kind of ship (static table "shipKinds"). Unlike the other ship records it
// does not begin with "id": "code" is field 0 and "id" field 1.
// "sectionsCnt" is the dock room a ship of this kind takes.
#define SHIP_KIND_FIELDS(F)                     \
    F(0, "code", int32_t, code)                 \
    F(1, "id", int32_t, id)                     \
    F(2, "title", std::string, title)           \
    F(3, "order", int32_t, order)               \
    F(4, "picture", std::string, picture)       \
    F(5, "tabPicture", std::string, tabPicture) \
    F(6, "sectionsCnt", int32_t, sectionsCnt)   \
    F(7, "slotsMask", int32_t, slotsMask)

class ShipKind {
    AMF_RECORD(ShipKind, SHIP_KIND_FIELDS)
};
AMF_RECORD_READER(ShipKind, readShipKind)
