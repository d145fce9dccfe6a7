#pragma once

#include "protocol/BaseEvent.h"

// The server event "clanWarDeclared": when the declared war starts.
#define CLAN_WAR_DECLARED_PROPERTIES(P) \
    P(1, "clanWarStartTime", double, clanWarStartTime, ClanWarStartTime)

class ClanWarDeclared : public BaseEvent {
    AMF_EVENT_CLASS(ClanWarDeclared, ServerEventCode::ClanWarDeclared, CLAN_WAR_DECLARED_PROPERTIES)
};
