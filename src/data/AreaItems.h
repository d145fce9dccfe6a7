#pragma once

#include "data/ItemData.h"
#include "protocol/BaseEvent.h"

// The server event "areaItems": the items lying on the location. An array
// keys them "0", "1", ... rather than by item id.
#define AREA_ITEMS_PROPERTIES(P) \
    P(1, "items", AmfMap<ItemData>, items, Items)

class AreaItems : public BaseEvent {
    AMF_EVENT_CLASS(AreaItems, ServerEventCode::AreaItems, AREA_ITEMS_PROPERTIES)
};
