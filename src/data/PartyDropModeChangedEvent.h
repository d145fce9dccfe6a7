#pragma once

#include "protocol/BaseEvent.h"

// The server event "partyDropModeChanged": the party's new loot mode.
#define PARTY_DROP_MODE_CHANGED_EVENT_PROPERTIES(P) \
    P(1, "dropMode", int32_t, dropMode, DropMode)

class PartyDropModeChangedEvent : public BaseEvent {
    AMF_EVENT_CLASS(PartyDropModeChangedEvent, ServerEventCode::PartyDropModeChanged, PARTY_DROP_MODE_CHANGED_EVENT_PROPERTIES)
};
