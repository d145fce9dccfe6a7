#pragma once

#include "protocol/BaseEvent.h"

// The server event "queueRequest": the player is called into a queue's fight
// and has until "expireTime" to answer.
#define QUEUE_REQUEST_PROPERTIES(P) \
    P(1, "id", int32_t, id, Id)                         \
    P(2, "expireTime", double, expireTime, ExpireTime)

class QueueRequest : public BaseEvent {
    AMF_EVENT_CLASS(QueueRequest, ServerEventCode::QueueRequest, QUEUE_REQUEST_PROPERTIES)
};
