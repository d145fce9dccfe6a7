#pragma once

#include "protocol/BaseEvent.h"

// The server event "clanMemberRemoved": a member left the clan.
#define CLAN_MEMBER_REMOVED_EVENT_PROPERTIES(P) \
    P(1, "nick", std::string, nick, Nick)

class ClanMemberRemovedEvent : public BaseEvent {
    AMF_EVENT_CLASS(ClanMemberRemovedEvent, ServerEventCode::ClanMemberRemoved, CLAN_MEMBER_REMOVED_EVENT_PROPERTIES)
};
