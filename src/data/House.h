#pragma once

#include "data/AmfRecord.h"

// A storage room with a chest of item cells (static table "houses"). "chest"
// names the item place of the chest's items; an empty "itemKinds" lists every
// item kind.
#define HOUSE_FIELDS(F)                                            \
    F(0, "id", int32_t, id)                                        \
    F(1, "title", std::string, title)                              \
    F(2, "rentPeriod", int32_t, rentPeriod)                        \
    F(3, "rentPrice", int32_t, rentPrice)                          \
    F(4, "rentMoneyType", int32_t, rentMoneyType)                  \
    F(5, "buyPrice", int32_t, buyPrice)                            \
    F(6, "areaId", int32_t, areaId)                                \
    F(7, "chest", std::string, chest)                              \
    F(8, "chestSize", int32_t, chestSize)                          \
    F(9, "clan", bool, clan)                                       \
    F(10, "itemKinds", AmfLongMap<int32_t>, itemKinds)             \
    F(11, "chestDescription", std::string, chestDescription)       \
    F(12, "availableAlways", bool, availableAlways)                \
    F(13, "linkShownInBoughtRoom", int32_t, linkShownInBoughtRoom)

class House {
    AMF_RECORD(House, HOUSE_FIELDS)
};
AMF_RECORD_READER(House, readHouse)
