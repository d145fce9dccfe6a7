#pragma once

#include "data/AmfRecord.h"

// An item group (static table "itemGroups"). Its "order" is an int, unlike a
// curse's.
#define ITEM_GROUP_FIELDS(F)           \
    F(0, "id", int32_t, id)            \
    F(1, "title", std::string, title)  \
    F(2, "order", int32_t, order)

class ItemGroup {
    AMF_RECORD(ItemGroup, ITEM_GROUP_FIELDS)
};
AMF_RECORD_READER(ItemGroup, readItemGroup)
