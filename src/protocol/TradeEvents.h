#pragma once

#include "data/ItemData.h"
#include "protocol/EventClassMacros.h"
#include "protocol/Opp.h"

// A face-to-face trade: the player's side is read from the event object, the
// partner's from its "opp".
#define TRADE_INFO_FIELDS(F)                              \
    F(0, "money", int32_t, money)                         \
    F(1, "note", std::string, note)                       \
    F(2, "ready", bool, ready)                            \
    F(3, "confirm", bool, confirm)                        \
    F(4, "opp", Opp, opp)
PROTOCOL_RECORD_EVENT_CLASS(TradeInfoEvent, TradeInfo, TRADE_INFO_FIELDS)

// The partner put an item on the table.
PROTOCOL_VALUE_EVENT_CLASS(TradeOppItemInfoEvent, TradeOppItemInfo, ItemData, item, setItem, readItemData)

#define TRADE_OPP_ITEM_DROP_FIELDS(F) F(0, "id", std::string, id)
PROTOCOL_RECORD_EVENT_CLASS(TradeOppItemDropEvent, TradeOppItemDrop, TRADE_OPP_ITEM_DROP_FIELDS)

#define TRADE_OPP_MONEY_FIELDS(F) F(0, "amount", int32_t, amount)
PROTOCOL_RECORD_EVENT_CLASS(TradeOppMoneyEvent, TradeOppMoney, TRADE_OPP_MONEY_FIELDS)

#define TRADE_OPP_NOTE_FIELDS(F) F(0, "text", std::string, text)
PROTOCOL_RECORD_EVENT_CLASS(TradeOppNoteEvent, TradeOppNote, TRADE_OPP_NOTE_FIELDS)

PROTOCOL_RECORD_EVENT_CLASS(TradeOppConfirmEvent, TradeOppConfirm, PROTOCOL_DUMMY_FIELD)
PROTOCOL_RECORD_EVENT_CLASS(TradeOppCancelEvent, TradeOppCancel, PROTOCOL_DUMMY_FIELD)
PROTOCOL_RECORD_EVENT_CLASS(TradeCloseEvent, TradeClose, PROTOCOL_DUMMY_FIELD)
