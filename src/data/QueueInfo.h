#pragma once

#include "data/QueueData.h"
#include "data/RecordEvent.h"

// The server event "queueInfo": one queue, whose members are the message's own.
class QueueInfo : public RecordEvent<QueueData> {
public:
    explicit QueueInfo(const core::Amf& message) : RecordEvent(message, ServerEventCode::QueueInfo) {}
};
