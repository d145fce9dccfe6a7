#pragma once

#include "data/AmfRecord.h"

// A kind of gift, one tab of the gifts window (static table "giftTypes").
#define GIFT_TYPE_FIELDS(F)                     \
    F(0, "id", int32_t, id)                     \
    F(1, "title", std::string, title)           \
    F(2, "order", int32_t, order)               \
    F(3, "picture", std::string, picture)       \
    F(4, "bigPicture", std::string, bigPicture) \
    F(5, "emptyText", std::string, emptyText)   \
    F(6, "hideInStore", bool, hideInStore)      \
    F(7, "clan", bool, clan)

class GiftType {
    AMF_RECORD(GiftType, GIFT_TYPE_FIELDS)
};
AMF_RECORD_READER(GiftType, readGiftType)
