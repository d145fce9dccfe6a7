#pragma once

#include "protocol/BaseEvent.h"

// The server event "clanMemberOffline": a clan member went offline.
#define CLAN_MEMBER_OFFLINE_EVENT_PROPERTIES(P) \
    P(1, "nick", std::string, nick, Nick)    \
    P(2, "clanId", int32_t, clanId, ClanId)

class ClanMemberOfflineEvent : public BaseEvent {
    AMF_EVENT_CLASS(ClanMemberOfflineEvent, ServerEventCode::ClanMemberOffline, CLAN_MEMBER_OFFLINE_EVENT_PROPERTIES)
};
