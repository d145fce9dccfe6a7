#pragma once

#include "protocol/BaseEvent.h"

// The server event "queueHidden": the queue of this id is no longer offered.
#define QUEUE_HIDDEN_PROPERTIES(P) \
    P(1, "id", int32_t, id, Id)

class QueueHidden : public BaseEvent {
    AMF_EVENT_CLASS(QueueHidden, ServerEventCode::QueueHidden, QUEUE_HIDDEN_PROPERTIES)
};
