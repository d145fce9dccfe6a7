#pragma once

#include "data/AmfRecord.h"

// A player an item names (a gift's addressee, an engraved owner).
#define ITEM_TARGET_FIELDS(F)       \
    F(0, "nick", std::string, nick) \
    F(1, "level", int32_t, level)   \
    F(2, "kind", int32_t, kind)

class ItemTarget {
    AMF_RECORD(ItemTarget, ITEM_TARGET_FIELDS)
};
AMF_RECORD_READER(ItemTarget, readItemTarget)
