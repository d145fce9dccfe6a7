#pragma once

#include "data/Alliancer.h"
#include "data/OppClanType.h"
#include "protocol/BaseEvent.h"

// The server event "clanWarStarted". alliancer is 0 for the player's own clan's
// war, else the allied clan whose war this is. The opponent is read with
// isActive false; the player model marks its own copy.
#define CLAN_WAR_STARTED_PROPERTIES(P) \
    P(1, "clanWarFinishTime", double, clanWarFinishTime, ClanWarFinishTime)  \
    P(2, "oppClan", OppClanType, oppClan, OppClan)                           \
    P(3, "alliance", AmfLongMap<Alliancer>, alliance, Alliance)              \
    P(4, "alliancer", int32_t, alliancer, Alliancer)

class ClanWarStarted : public BaseEvent {
    AMF_EVENT_CLASS(ClanWarStarted, ServerEventCode::ClanWarStarted, CLAN_WAR_STARTED_PROPERTIES)
};
