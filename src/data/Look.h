#pragma once

#include "data/AmfRecord.h"

// A look a character can wear (static table "looks").
#define LOOK_FIELDS(F)                                \
    F(0, "id", int32_t, id)                           \
    F(1, "title", std::string, title)                 \
    F(2, "picture", std::string, picture)             \
    F(3, "swfMobile", std::string, swfMobile)         \
    F(4, "lookGroupId", int32_t, lookGroupId)         \
    F(5, "gender", int32_t, gender)                   \
    F(6, "cost", int32_t, cost)                       \
    F(7, "moneyType", int32_t, moneyType)             \
    F(8, "skin", bool, skin)                          \
    F(9, "order", int32_t, order)                     \
    F(10, "rebornRingIndex", int32_t, rebornRingIndex)

class Look {
    AMF_RECORD(Look, LOOK_FIELDS)
};
AMF_RECORD_READER(Look, readLook)
