#pragma once

#include "protocol/BaseEvent.h"

// The server event "clanWarScoreUpdated": the war's score by clan id.
#define CLAN_WAR_SCORE_UPDATED_PROPERTIES(P) \
    P(1, "score", AmfLongMap<int32_t>, score, Score)

class ClanWarScoreUpdated : public BaseEvent {
    AMF_EVENT_CLASS(ClanWarScoreUpdated, ServerEventCode::ClanWarScoreUpdated, CLAN_WAR_SCORE_UPDATED_PROPERTIES)
};
