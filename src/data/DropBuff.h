#pragma once

#include "protocol/BaseEvent.h"

// The server event "dropBuff": the id of a buff of the character that ended.
#define DROP_BUFF_PROPERTIES(P) \
    P(1, "id", int32_t, id, Id)

class DropBuff : public BaseEvent {
    AMF_EVENT_CLASS(DropBuff, ServerEventCode::DropBuff, DROP_BUFF_PROPERTIES)
};
