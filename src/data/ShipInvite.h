#pragma once

#include "data/ShipInviteData.h"
#include "data/RecordEvent.h"

// The server event "shipInvite": an invitation aboard a ship.
class ShipInvite : public RecordEvent<ShipInviteData> {
public:
    explicit ShipInvite(const core::Amf& message) : RecordEvent(message, ServerEventCode::ShipInvite) {}
};
