#pragma once

#include "data/AmfRecord.h"

// A background behind a fashion image (static table "fashionBgTpls"). It has
// the fields of a fashion without "avatar" and "gender", so "icon", "price"
// and "moneyType" sit at other indexes than in FashionTpl.
#define FASHION_BG_TPL_FIELDS(F)          \
    F(0, "id", int32_t, id)               \
    F(1, "title", std::string, title)     \
    F(2, "order", int32_t, order)         \
    F(3, "unique", bool, unique)          \
    F(4, "picture", std::string, picture) \
    F(5, "icon", std::string, icon)       \
    F(6, "price", int32_t, price)         \
    F(7, "moneyType", int32_t, moneyType)

class FashionBgTpl {
    AMF_RECORD(FashionBgTpl, FASHION_BG_TPL_FIELDS)
};
AMF_RECORD_READER(FashionBgTpl, readFashionBgTpl)
