#pragma once

#include "data/AmfRecord.h"

// An item kind (static table "itemKinds"), named by an item template's
// "kindId"; "subtypeId" and "groupId" are keys of "itemSubtypes" and
// "itemGroups".
#define ITEM_KIND_FIELDS(F)                  \
    F(0, "id", int32_t, id)                  \
    F(1, "title", std::string, title)        \
    F(2, "subtypeId", int32_t, subtypeId)    \
    F(3, "categoryId", int32_t, categoryId)  \
    F(4, "groupId", int32_t, groupId)

class ItemKind {
    AMF_RECORD(ItemKind, ITEM_KIND_FIELDS)
};
AMF_RECORD_READER(ItemKind, readItemKind)
