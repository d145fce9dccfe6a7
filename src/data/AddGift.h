#pragma once

#include "data/BaseUserGift.h"
#include "data/RecordEvent.h"

// The server event "addGift": a gift received. Its "evt" field holds the
// message's own name, "addGift".
class AddGift : public RecordEvent<BaseUserGift> {
public:
    explicit AddGift(const core::Amf& message) : RecordEvent(message, ServerEventCode::AddGift) {}
};
