#pragma once

#include "data/QueueData.h"
#include "protocol/BaseEvent.h"

// The reply to the command "getQueuesInfo": every queue offered.
#define QUEUES_INFO_PROPERTIES(P) \
    P(1, "queueList", AmfLongMap<QueueData>, queues, Queues)

class QueuesInfo : public BaseEvent {
    AMF_EVENT_CLASS(QueuesInfo, ServerEventCode::QueuesInfo, QUEUES_INFO_PROPERTIES)
};
