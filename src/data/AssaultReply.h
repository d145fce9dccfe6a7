#pragma once

#include "data/Assault.h"
#include "protocol/BaseEvent.h"

// The reply to "assault" and "clanAssault".
#define ASSAULT_REPLY_PROPERTIES(P) P(1, "assaults", AmfLongMap<Assault>, assaults, Assaults)

class AssaultReply : public BaseEvent {
    AMF_EVENT_CLASS(AssaultReply, ServerEventCode::AssaultReply, ASSAULT_REPLY_PROPERTIES)
};
