#pragma once

#include "data/AmfRecord.h"

// An item template the game recommends (static table "recomendedItems",
// spelled so); the table is searched by "itemTplId", not by key.
#define RECOMENDED_ITEM_FIELDS(F)                   \
    F(0, "itemTplId", int32_t, itemTplId)           \
    F(1, "clientData", std::string, clientData)     \
    F(2, "rightHandLevel", int32_t, rightHandLevel)

class RecomendedItem {
    AMF_RECORD(RecomendedItem, RECOMENDED_ITEM_FIELDS)
};
AMF_RECORD_READER(RecomendedItem, readRecomendedItem)
