#pragma once

#include "data/AmfRecord.h"

// The "moneyBonus" record of the player's state; limit is optional so that an
// update without it keeps the previous limit.
#define MONEY_BONUS_FIELDS(F)                              \
    F(0, "bonus", int32_t, bonus)                          \
    F(1, "expireTime", double, expireTime)                 \
    F(2, "limit", boost::optional<int32_t>, limit)

class MoneyBonus {
    AMF_RECORD(MoneyBonus, MONEY_BONUS_FIELDS)
};
AMF_RECORD_READER(MoneyBonus, readMoneyBonus)
