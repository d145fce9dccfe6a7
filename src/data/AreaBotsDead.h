#pragma once

#include <vector>

#include "protocol/BaseEvent.h"

// Server event "areaBotsDead": ids of the bots that died in an area; only the
// dense elements of "ids" count.
#define AREA_BOTS_DEAD_PROPERTIES(P)           \
    P(1, "areaId", int32_t, areaId, AreaId)    \
    P(2, "ids", std::vector<int32_t>, ids, Ids)

class AreaBotsDead : public BaseEvent {
    AMF_EVENT_CLASS(AreaBotsDead, ServerEventCode::AreaBotsDead, AREA_BOTS_DEAD_PROPERTIES)
};
