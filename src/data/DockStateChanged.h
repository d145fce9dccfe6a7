#pragma once

#include "data/DockStateData.h"
#include "data/RecordEvent.h"

// The server event "dockStateChanged": a dock's new state.
class DockStateChanged : public RecordEvent<DockStateData> {
public:
    explicit DockStateChanged(const core::Amf& message) : RecordEvent(message, ServerEventCode::DockStateChanged) {}
};
