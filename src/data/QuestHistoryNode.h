#pragma once

#include "data/AmfRecord.h"

// One line of an NPC's conversation history.
#define QUEST_HISTORY_NODE_FIELDS(F) \
    F(0, "npcId", int32_t, npcId)     \
    F(1, "text", std::string, text)

class QuestHistoryNode {
    AMF_RECORD(QuestHistoryNode, QUEST_HISTORY_NODE_FIELDS)
};
AMF_RECORD_READER(QuestHistoryNode, readQuestHistoryNode)
