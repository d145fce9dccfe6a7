#pragma once

#include "data/PartyData.h"
#include "data/RecordEvent.h"

// The server event "partyInfo": the whole party.
class PartyInfo : public RecordEvent<PartyData> {
public:
    explicit PartyInfo(const core::Amf& message) : RecordEvent(message, ServerEventCode::PartyInfo) {}
};
