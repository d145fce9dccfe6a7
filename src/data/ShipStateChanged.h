#pragma once

#include "data/ShipStateData.h"
#include "data/RecordEvent.h"

// The server event "shipStateChanged": the changing part of one ship.
class ShipStateChanged : public RecordEvent<ShipStateData> {
public:
    explicit ShipStateChanged(const core::Amf& message) : RecordEvent(message, ServerEventCode::ShipStateChanged) {}
};
