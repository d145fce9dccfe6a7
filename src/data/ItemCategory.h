#pragma once

#include "data/AmfRecord.h"

// An item category (static table "itemCategories").
#define ITEM_CATEGORY_PROPERTIES(P) \
    P(0, "id", int32_t, id, Id) \
    P(1, "title", std::string, title, Title) \
    P(2, "bigPicture", std::string, bigPicture, BigPicture)

class ItemCategory {
    AMF_PROPERTY_CLASS(ItemCategory, ITEM_CATEGORY_PROPERTIES)
};
AMF_RECORD_READER(ItemCategory, readItemCategory)
