#pragma once

#include "protocol/BaseEvent.h"

// The server event "clanMemberOnline": a clan member came online, with where he
// is and his clan.
#define CLAN_MEMBER_ONLINE_EVENT_PROPERTIES(P) \
    P(1, "nick", std::string, nick, Nick)    \
    P(2, "areaId", int32_t, areaId, AreaId)  \
    P(3, "clanId", int32_t, clanId, ClanId)

class ClanMemberOnlineEvent : public BaseEvent {
    AMF_EVENT_CLASS(ClanMemberOnlineEvent, ServerEventCode::ClanMemberOnline, CLAN_MEMBER_ONLINE_EVENT_PROPERTIES)
};
