#pragma once

#include "data/AmfRecord.h"

// One day of the daily bonus sequence (static table "dailyBonuses").
#define DAILY_BONUS_FIELDS(F)              \
    F(0, "id", int32_t, id)                \
    F(1, "order", int32_t, order)          \
    F(2, "moneyType", int32_t, moneyType)  \
    F(3, "money", int32_t, money)          \
    F(4, "itemTplId", int32_t, itemTplId)  \
    F(5, "itemCnt", int32_t, itemCnt)

class DailyBonus {
    AMF_RECORD(DailyBonus, DAILY_BONUS_FIELDS)
};
AMF_RECORD_READER(DailyBonus, readDailyBonus)
