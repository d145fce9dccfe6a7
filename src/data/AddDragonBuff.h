#pragma once

#include "data/BuffData.h"
#include "data/RecordEvent.h"

// The server event "addDragonBuff": a buff of the dragon.
class AddDragonBuff : public RecordEvent<BuffData> {
public:
    explicit AddDragonBuff(const core::Amf& message) : RecordEvent(message, ServerEventCode::AddDragonBuff) {}
};
