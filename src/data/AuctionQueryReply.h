#pragma once

#include "data/Lot.h"
#include "protocol/BaseEvent.h"

// The reply to the command "auctionQuery": the lots of one page, and whether
// more matched than the page holds.
#define AUCTION_QUERY_REPLY_PROPERTIES(P) \
    P(1, "overflow", bool, overflow, Overflow)  \
    P(2, "lots", AmfLongMap<Lot>, lots, Lots)

class AuctionQueryReply : public BaseEvent {
    AMF_EVENT_CLASS(AuctionQueryReply, ServerEventCode::AuctionQueryReply, AUCTION_QUERY_REPLY_PROPERTIES)
};
