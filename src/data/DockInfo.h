#pragma once

#include "data/DockData.h"
#include "data/RecordEvent.h"

// The server event "dockInfo": one dock with the ships lying at it.
class DockInfo : public RecordEvent<DockData> {
public:
    explicit DockInfo(const core::Amf& message) : RecordEvent(message, ServerEventCode::DockInfo) {}
};
