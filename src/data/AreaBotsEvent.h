#pragma once

#include "data/AreaBotInfo.h"
#include "protocol/BaseEvent.h"

// Server event "areaBots": the bots on the location, keyed by the table's
// keys (by position when the server sends an array).
#define AREA_BOTS_EVENT_PROPERTIES(P) P(1, "bots", AmfLongMap<AreaBotInfo>, bots, Bots)

class AreaBotsEvent : public BaseEvent {
    AMF_EVENT_CLASS(AreaBotsEvent, ServerEventCode::AreaBots, AREA_BOTS_EVENT_PROPERTIES)
};
