#pragma once

#include "protocol/BaseEvent.h"

// The server event "queueDeclined": the player left the queue of this id.
#define QUEUE_DECLINED_PROPERTIES(P) \
    P(1, "id", int32_t, id, Id)

class QueueDeclined : public BaseEvent {
    AMF_EVENT_CLASS(QueueDeclined, ServerEventCode::QueueDeclined, QUEUE_DECLINED_PROPERTIES)
};
