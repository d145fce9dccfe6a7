#pragma once

#include "data/QuestDescription.h"

using QuestDescriptionMap = AmfLongMap<QuestDescription>;

// What an NPC's dialog offers: its quests and whether it trades items.
#define NPC_DIALOG_DATA_FIELDS(F)                \
    F(0, "npcId", int32_t, npcId)                 \
    F(1, "quests", QuestDescriptionMap, quests)   \
    F(2, "items", bool, items)

class NpcDialogData {
    AMF_RECORD(NpcDialogData, NPC_DIALOG_DATA_FIELDS)
};
AMF_RECORD_READER(NpcDialogData, readNpcDialogData)
