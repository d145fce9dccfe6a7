#pragma once

#include "protocol/BaseEvent.h"

// Server events that carry only the id of what they name (property 1, "id"):
// class, server event code.
//
// DropBuff: "dropBuff": the id of a buff of the character that ended.
// DropDragonBuff: "dropDragonBuff": the id of a buff of the dragon that ended.
// DropGift: "dropGift": the id of a gift that was removed.
// QueueDeclined: "queueDeclined": the player left the queue of this id.
// QueueHidden: "queueHidden": the queue of this id is no longer offered.
#define DATA_ID_EVENTS(X)             \
    X(DropBuff, DropBuff)             \
    X(DropDragonBuff, DropDragonBuff) \
    X(DropGift, DropGift)             \
    X(QueueDeclined, QueueDeclined)   \
    X(QueueHidden, QueueHidden)

#define DATA_ID_EVENT_PROPERTIES(P) P(1, "id", int32_t, id, Id)

#define DATA_ID_EVENT_CLASS(Class, Code)                                        \
    class Class : public BaseEvent {                                            \
        AMF_EVENT_CLASS(Class, ServerEventCode::Code, DATA_ID_EVENT_PROPERTIES) \
    };

DATA_ID_EVENTS(DATA_ID_EVENT_CLASS)
