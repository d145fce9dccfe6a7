#pragma once

#include "data/AmfRecord.h"

// An action an NPC offers (static table "npcActions"). "items" maps item
// template ids to counts.
#define NPC_ACTION_FIELDS(F)                                 \
    F(0, "id", int32_t, id)                                  \
    F(1, "npc", int32_t, npc)                                \
    F(2, "actionText", std::string, actionText)              \
    F(3, "buyItem", int32_t, buyItem)                        \
    F(4, "items", AmfLongMap<int32_t>, items)                \
    F(5, "minLevel", int32_t, minLevel)                      \
    F(6, "maxLevel", int32_t, maxLevel)                      \
    F(7, "attrActionFinish", std::string, attrActionFinish)

class NpcAction {
    AMF_RECORD(NpcAction, NPC_ACTION_FIELDS)
};
AMF_RECORD_READER(NpcAction, readNpcAction)
