#pragma once

#include "data/AmfRecord.h"

// A gift that can be bought and sent to a player or a clan (static table
// "giftTpls").
#define GIFT_TPL_FIELDS(F)                        \
    F(0, "id", int32_t, id)                       \
    F(1, "title", std::string, title)             \
    F(2, "giftType", int32_t, giftType)           \
    F(3, "description", std::string, description) \
    F(4, "picture", std::string, picture)         \
    F(5, "quality", int32_t, quality)             \
    F(6, "price", int32_t, price)                 \
    F(7, "moneyType", int32_t, moneyType)         \
    F(8, "personal", bool, personal)              \
    F(9, "forClan", bool, forClan)                \
    F(10, "validity", int32_t, validity)          \
    F(11, "anyKind", bool, anyKind)               \
    F(12, "denyDrop", bool, denyDrop)             \
    F(13, "denyAnonym", bool, denyAnonym)         \
    F(14, "inf", bool, inf)                       \
    F(15, "stacked", bool, stacked)

class GiftTpl {
    AMF_RECORD(GiftTpl, GIFT_TPL_FIELDS)
};
AMF_RECORD_READER(GiftTpl, readGiftTpl)
