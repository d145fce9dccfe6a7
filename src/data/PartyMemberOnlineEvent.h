#pragma once

#include "protocol/BaseEvent.h"

// The server event "partyMemberOnline": a party member came online.
#define PARTY_MEMBER_ONLINE_EVENT_PROPERTIES(P) \
    P(1, "nick", std::string, nick, Nick)

class PartyMemberOnlineEvent : public BaseEvent {
    AMF_EVENT_CLASS(PartyMemberOnlineEvent, ServerEventCode::PartyMemberOnline, PARTY_MEMBER_ONLINE_EVENT_PROPERTIES)
};
