#pragma once

#include "protocol/BaseEvent.h"

// The server event "dropGift": the id of a gift that was removed.
#define DROP_GIFT_PROPERTIES(P) \
    P(1, "id", int32_t, id, Id)

class DropGift : public BaseEvent {
    AMF_EVENT_CLASS(DropGift, ServerEventCode::DropGift, DROP_GIFT_PROPERTIES)
};
