#pragma once

#include "protocol/BaseEvent.h"

// The server event "itemDrop": the id of an item that left the bag. "areaItemDrop"
// and "partyItemDrop" are read by the same constructor.
#define ITEM_DROP_PROPERTIES(P) \
    P(1, "id", std::string, id, Id)

class ItemDrop : public BaseEvent {
    AMF_EVENT_CLASS(ItemDrop, ServerEventCode::ItemDrop, ITEM_DROP_PROPERTIES)
};
