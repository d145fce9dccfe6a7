#pragma once

#include "protocol/BaseEvent.h"

// The server event "partyLeaderChanged": the party's new leader.
#define PARTY_LEADER_CHANGED_EVENT_PROPERTIES(P) \
    P(1, "nick", std::string, nick, Nick)

class PartyLeaderChangedEvent : public BaseEvent {
    AMF_EVENT_CLASS(PartyLeaderChangedEvent, ServerEventCode::PartyLeaderChanged, PARTY_LEADER_CHANGED_EVENT_PROPERTIES)
};
