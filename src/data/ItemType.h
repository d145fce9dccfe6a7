#pragma once

#include "data/AmfRecord.h"

// An item type (static table "itemTypes").
#define ITEM_TYPE_PROPERTIES(P) \
    P(0, "id", int32_t, id, Id) \
    P(1, "order", int32_t, order, Order) \
    P(2, "title", std::string, title, Title) \
    P(3, "bigPicture", std::string, bigPicture, BigPicture)

class ItemType {
    AMF_PROPERTY_CLASS(ItemType, ITEM_TYPE_PROPERTIES)
};
AMF_RECORD_READER(ItemType, readItemType)
