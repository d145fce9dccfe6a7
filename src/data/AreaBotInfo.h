#pragma once

#include "data/AmfRecord.h"

// One bot standing on the location.
#define AREA_BOT_INFO_PROPERTIES(P)                 \
    P(0, "id", int32_t, id, Id)                     \
    P(1, "areaBotId", int32_t, areaBotId, AreaBotId) \
    P(2, "fightId", std::string, fightId, FightId)  \
    P(3, "npc", int32_t, npc, Npc)

class AreaBotInfo {
    AMF_PROPERTY_CLASS(AreaBotInfo, AREA_BOT_INFO_PROPERTIES)
};
