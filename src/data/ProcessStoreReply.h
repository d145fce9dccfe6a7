#pragma once

#include "data/NpcItem.h"
#include "protocol/BaseEvent.h"

// The reply to the command "processStore" (a purchase in an NPC shop): offers,
// and an integer table keyed by offer group.
#define PROCESS_STORE_REPLY_PROPERTIES(P) \
    P(1, "npcItems", AmfLongMap<NpcItem>, npcItems, NpcItems)                 \
    P(2, "npcItemGroups", AmfLongMap<int32_t>, npcItemGroups, NpcItemGroups)

class ProcessStoreReply : public BaseEvent {
    AMF_EVENT_CLASS(ProcessStoreReply, ServerEventCode::ProcessStoreReply, PROCESS_STORE_REPLY_PROPERTIES)
};
