#pragma once

#include "data/AmfRecord.h"

// A belt place (static table "beltPlaces"). Field 0 is "code"; "id" comes
// second.
#define BELT_PLACE_FIELDS(F)           \
    F(0, "code", int32_t, code)        \
    F(1, "id", int32_t, id)            \
    F(2, "srcType", int32_t, srcType)  \
    F(3, "place", std::string, place)

class BeltPlace {
    AMF_RECORD(BeltPlace, BELT_PLACE_FIELDS)
};
AMF_RECORD_READER(BeltPlace, readBeltPlace)
