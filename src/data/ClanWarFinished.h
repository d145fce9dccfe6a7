#pragma once

#include "data/OppClanType.h"
#include "protocol/BaseEvent.h"

// The server event "clanWarFinished": the winner, and the allied clan whose war
// ended (0 for the player's own clan).
#define CLAN_WAR_FINISHED_PROPERTIES(P) \
    P(1, "winner", OppClanType, winner, Winner)       \
    P(2, "alliancer", int32_t, alliancer, Alliancer)

class ClanWarFinished : public BaseEvent {
    AMF_EVENT_CLASS(ClanWarFinished, ServerEventCode::ClanWarFinished, CLAN_WAR_FINISHED_PROPERTIES)
};
