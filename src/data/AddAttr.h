#pragma once

#include "data/AttrsEvent.h"

// The server event "addAttr": changed attributes of the player.
class AddAttr : public AttrsEvent {
public:
    explicit AddAttr(const core::Amf& message) : AttrsEvent(message, ServerEventCode::AddAttr) {}
};
