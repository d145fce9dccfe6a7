#pragma once

#include "protocol/BaseEvent.h"

// The server event "partyMemberRemoved": a member left the party.
#define PARTY_MEMBER_REMOVED_EVENT_PROPERTIES(P) \
    P(1, "nick", std::string, nick, Nick)

class PartyMemberRemovedEvent : public BaseEvent {
    AMF_EVENT_CLASS(PartyMemberRemovedEvent, ServerEventCode::PartyMemberRemoved, PARTY_MEMBER_REMOVED_EVENT_PROPERTIES)
};
