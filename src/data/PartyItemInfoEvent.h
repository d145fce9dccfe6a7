#pragma once

#include "data/PartyItem.h"
#include "data/RecordEvent.h"

// The server event "partyItemInfo": one item of the party's loot list, read
// from the message itself (the item's members sit beside "evt").
class PartyItemInfoEvent : public RecordEvent<PartyItem> {
public:
    explicit PartyItemInfoEvent(const core::Amf& message) : RecordEvent(message, ServerEventCode::PartyItemInfo) {}
};
