#pragma once

#include "data/AmfRecord.h"

// A body part (static table "parts").
#define PART_PROPERTIES(P) \
    P(0, "id", int32_t, id, Id) \
    P(1, "code", int32_t, code, Code) \
    P(2, "above", bool, above, Above) \
    P(3, "pair", bool, pair, Pair) \
    P(4, "replacement", bool, replacement, Replacement)

class Part {
    AMF_PROPERTY_CLASS(Part, PART_PROPERTIES)
};
AMF_RECORD_READER(Part, readPart)
