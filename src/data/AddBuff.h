#pragma once

#include "data/BuffData.h"
#include "data/RecordEvent.h"

// The server event "addBuff": a buff of the character; its fields are the message's own.
class AddBuff : public RecordEvent<BuffData> {
public:
    explicit AddBuff(const core::Amf& message) : RecordEvent(message, ServerEventCode::AddBuff) {}
};
