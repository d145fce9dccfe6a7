#pragma once

#include "data/AmfRecord.h"

// A bonus announced for killed bots or players (static table "shareBonuses",
// keyed by code). "congratulation" is a server format text with "amount" as
// its one argument; it only ever goes through safeFormat.
#define SHARE_BONUS_FIELDS(F)                           \
    F(0, "code", std::string, code)                     \
    F(1, "amount", int32_t, amount)                     \
    F(2, "moneyType", int32_t, moneyType)               \
    F(3, "money", int32_t, money)                       \
    F(4, "picture", std::string, picture)               \
    F(5, "congratulation", std::string, congratulation)

class ShareBonus {
    AMF_RECORD(ShareBonus, SHARE_BONUS_FIELDS)
};
AMF_RECORD_READER(ShareBonus, readShareBonus)
