#pragma once

#include "protocol/BaseEvent.h"

// The server event "dropDragonBuff": the id of a buff of the dragon that ended.
#define DROP_DRAGON_BUFF_PROPERTIES(P) \
    P(1, "id", int32_t, id, Id)

class DropDragonBuff : public BaseEvent {
    AMF_EVENT_CLASS(DropDragonBuff, ServerEventCode::DropDragonBuff, DROP_DRAGON_BUFF_PROPERTIES)
};
