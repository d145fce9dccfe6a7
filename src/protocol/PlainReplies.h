#pragma once

#include "protocol/EventClassMacros.h"

// Replies without payload: listeners read BaseEvent::status and
// BaseEvent::data. AuctionCmdReply answers all six auction actions, told
// apart by BaseEvent::name; CommonReply answers every command without a
// class of its own.
#define PLAIN_REPLIES(X)                       \
    X(CastSpellReply, CastSpellReply)          \
    X(AuctionCmdReply, AuctionCmdReply)        \
    X(SummonDragonReply, SummonDragonReply)    \
    X(CommonReply, CommonReply)

PLAIN_REPLIES(PROTOCOL_PLAIN_EVENT_CLASS)
