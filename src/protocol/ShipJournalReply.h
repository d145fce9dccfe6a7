#pragma once

#include "data/BaseUser.h"
#include "protocol/EventClassMacros.h"
#include "protocol/JournalRecord.h"

// A ship's journal with the players it names.
#define SHIP_JOURNAL_REPLY_FIELDS(F)                       \
    F(0, "journal", AmfLongMap<JournalRecord>, journal)    \
    F(1, "actors", AmfLongMap<BaseUser>, actors)
PROTOCOL_RECORD_EVENT_CLASS(ShipJournalReply, ShipJournalReply, SHIP_JOURNAL_REPLY_FIELDS)
