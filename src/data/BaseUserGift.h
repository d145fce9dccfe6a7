#pragma once

#include "data/AmfRecord.h"

// A gift a player received.
#define BASE_USER_GIFT_FIELDS(F)           \
    F(0, "id", int32_t, id)                \
    F(1, "giftTplId", int32_t, giftTplId)  \
    F(2, "createTime", double, createTime) \
    F(3, "expireTime", double, expireTime) \
    F(4, "author", std::string, author)    \
    F(5, "note", std::string, note)        \
    F(6, "evt", std::string, evt)

class BaseUserGift {
    AMF_RECORD(BaseUserGift, BASE_USER_GIFT_FIELDS)
};
AMF_RECORD_READER(BaseUserGift, readBaseUserGift)
