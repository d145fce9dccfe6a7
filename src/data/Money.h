#pragma once

#include "data/AmfRecord.h"

// A pair of amounts, one per money type. The server names the members by the
// money type ids of the static table "moneyTypes", as text.
#define MONEY_PROPERTIES(P)                     \
    P(0, "1", int32_t, amount1, Amount1)         \
    P(1, "2", int32_t, amount2, Amount2)

class Money {
    AMF_PROPERTY_CLASS(Money, MONEY_PROPERTIES)
};

inline Money readMoney(const core::Amf& source) { return Money::fromAmf(source); }
