#pragma once

#include "data/AmfRecord.h"

// A currency of the payment page (static table "currencies"). Pay types name
// it by "code", not by the key; "format" is a server format text with one
// argument that only ever goes through safeFormat.
#define CURRENCY_FIELDS(F)              \
    F(0, "code", int32_t, code)         \
    F(1, "format", std::string, format)

class Currency {
    AMF_RECORD(Currency, CURRENCY_FIELDS)
};
AMF_RECORD_READER(Currency, readCurrency)
