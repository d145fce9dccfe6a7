#pragma once

#include "data/AmfRecord.h"

// A fashion image offered for purchase (static table "fashionTpls"). A
// "gender" of 0 fits every player.
#define FASHION_TPL_FIELDS(F)             \
    F(0, "id", int32_t, id)               \
    F(1, "title", std::string, title)     \
    F(2, "order", int32_t, order)         \
    F(3, "unique", bool, unique)          \
    F(4, "picture", std::string, picture) \
    F(5, "avatar", std::string, avatar)   \
    F(6, "icon", std::string, icon)       \
    F(7, "gender", int32_t, gender)       \
    F(8, "price", int32_t, price)         \
    F(9, "moneyType", int32_t, moneyType)

class FashionTpl {
    AMF_RECORD(FashionTpl, FASHION_TPL_FIELDS)
};
AMF_RECORD_READER(FashionTpl, readFashionTpl)
