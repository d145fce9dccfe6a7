#pragma once

#include "data/ShipInfoData.h"
#include "data/RecordEvent.h"

// The server event "shipInfo": the message object is the ship.
class ShipInfo : public RecordEvent<ShipInfoData> {
public:
    explicit ShipInfo(const core::Amf& message) : RecordEvent(message, ServerEventCode::ShipInfo) {}
};
