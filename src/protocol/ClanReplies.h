#pragma once

#include "data/BaseUser.h"
#include "data/ClanType.h"
#include "protocol/ClanLedgerRecord.h"
#include "protocol/EventClassMacros.h"
#include "protocol/History.h"

// The replies of the clan windows.

#define CLAN_LIST_REPLY_FIELDS(F)                          \
    F(0, "clans", AmfLongMap<ClanType>, clans)             \
    F(1, "clanExactions", AmfLongMap<int32_t>, clanExactions)
PROTOCOL_RECORD_EVENT_CLASS(ClanListReply, ClanListReply, CLAN_LIST_REPLY_FIELDS)

#define CLAN_PUB_INFO_REPLY_FIELDS(F) F(0, "clan", ClanType, clan)
PROTOCOL_RECORD_EVENT_CLASS(ClanPubInfoReply, ClanPubInfoReply, CLAN_PUB_INFO_REPLY_FIELDS)

#define CLAN_DESCRIPTION_REPLY_FIELDS(F) F(0, "clanDescription", std::string, clanDescription)
PROTOCOL_RECORD_EVENT_CLASS(ClanSetDescriptionReply, ClanSetDescriptionReply, CLAN_DESCRIPTION_REPLY_FIELDS)
PROTOCOL_RECORD_EVENT_CLASS(ClanGetDescriptionReply, ClanGetDescriptionReply, CLAN_DESCRIPTION_REPLY_FIELDS)

#define CLAN_LEDGER_REPLY_FIELDS(F)                           \
    F(0, "clanLedger", AmfLongMap<ClanLedgerRecord>, clanLedger) \
    F(1, "clanMembers", AmfLongMap<BaseUser>, clanMembers)
PROTOCOL_RECORD_EVENT_CLASS(ClanLedgerReply, ClanLedgerReply, CLAN_LEDGER_REPLY_FIELDS)

PROTOCOL_RECORD_EVENT_CLASS(ClanSendExactionReply, ClanSendExactionReply, PROTOCOL_DUMMY_FIELD)

#define CLAN_WAR_HISTORY_REPLY_FIELDS(F) F(0, "history", AmfLongMap<History>, history)
PROTOCOL_RECORD_EVENT_CLASS(ClanWarHistoryReply, ClanWarHistoryReply, CLAN_WAR_HISTORY_REPLY_FIELDS)
