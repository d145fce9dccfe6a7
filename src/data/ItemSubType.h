#pragma once

#include "data/AmfRecord.h"

// An item sub-type (static table "itemSubtypes"), under the ItemType typeId.
#define ITEM_SUB_TYPE_PROPERTIES(P) \
    P(0, "id", int32_t, id, Id) \
    P(1, "order", int32_t, order, Order) \
    P(2, "typeId", int32_t, typeId, TypeId) \
    P(3, "title", std::string, title, Title) \
    P(4, "bigPicture", std::string, bigPicture, BigPicture)

class ItemSubType {
    AMF_PROPERTY_CLASS(ItemSubType, ITEM_SUB_TYPE_PROPERTIES)
};
AMF_RECORD_READER(ItemSubType, readItemSubType)
