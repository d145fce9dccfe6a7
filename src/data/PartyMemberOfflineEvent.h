#pragma once

#include "protocol/BaseEvent.h"

// The server event "partyMemberOffline": a party member went offline.
#define PARTY_MEMBER_OFFLINE_EVENT_PROPERTIES(P) \
    P(1, "nick", std::string, nick, Nick)

class PartyMemberOfflineEvent : public BaseEvent {
    AMF_EVENT_CLASS(PartyMemberOfflineEvent, ServerEventCode::PartyMemberOffline, PARTY_MEMBER_OFFLINE_EVENT_PROPERTIES)
};
