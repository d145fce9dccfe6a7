#pragma once

#include "data/RecordEvents.h"

// The server event "queueUpdated": read exactly as "queueInfo"; the player
// stands in this queue.
class QueueUpdated : public QueueInfo {
public:
    explicit QueueUpdated(const core::Amf& message) : QueueInfo(message)
    {
        code = toInt(ServerEventCode::QueueUpdated);
    }
};
