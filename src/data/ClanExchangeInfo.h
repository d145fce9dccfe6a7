#pragma once

#include "data/AmfRecord.h"

// The clan's money exchange: the currency, the clan's amount and the player's.
#define CLAN_EXCHANGE_INFO_FIELDS(F)    \
    F(0, "moneyType", int32_t, moneyType) \
    F(1, "amount", int32_t, amount)       \
    F(2, "myAmount", int32_t, myAmount)

class ClanExchangeInfo {
    AMF_RECORD(ClanExchangeInfo, CLAN_EXCHANGE_INFO_FIELDS)
};
AMF_RECORD_READER(ClanExchangeInfo, readClanExchangeInfo)
