#pragma once

#include "data/AmfRecord.h"

// A kind of money (static table "moneyTypes").
#define MONEY_TYPE_FIELDS(F)           \
    F(0, "id", int32_t, id)            \
    F(1, "title", std::string, title)  \
    F(2, "code", int32_t, code)

class MoneyType {
    AMF_RECORD(MoneyType, MONEY_TYPE_FIELDS)
};
AMF_RECORD_READER(MoneyType, readMoneyType)
