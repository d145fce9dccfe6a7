#pragma once

#include "data/AmfRecord.h"

// One line of the clan ledger.
#define CLAN_LEDGER_RECORD_FIELDS(F) \
    F(0, "time", double, time) \
    F(1, "uid", int32_t, uid) \
    F(2, "nick", std::string, nick) \
    F(3, "normNick", std::string, normNick) \
    F(4, "registerLang", int32_t, registerLang) \
    F(5, "actCode", int32_t, actCode) \
    F(6, "moneyType", int32_t, moneyType) \
    F(7, "itemTplId", int32_t, itemTplId) \
    F(8, "amount", int32_t, amount) \
    F(9, "areaId", int32_t, areaId) \
    F(10, "houseId", int32_t, houseId)

class ClanLedgerRecord {
    AMF_RECORD(ClanLedgerRecord, CLAN_LEDGER_RECORD_FIELDS)
};
AMF_RECORD_READER(ClanLedgerRecord, readClanLedgerRecord)
