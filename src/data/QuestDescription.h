#pragma once

#include "data/AmfRecord.h"

// One quest as an NPC offers it or as the quest journal lists it.
#define QUEST_DESCRIPTION_FIELDS(F)              \
    F(0, "questId", int32_t, questId)             \
    F(1, "title", std::string, title)             \
    F(2, "description", std::string, description) \
    F(3, "status", int32_t, status)               \
    F(4, "pointId", int32_t, pointId)             \
    F(5, "key", std::string, key)                 \
    F(6, "simpleQuest", std::string, simpleQuest)

class QuestDescription {
    AMF_RECORD(QuestDescription, QUEST_DESCRIPTION_FIELDS)
};
AMF_RECORD_READER(QuestDescription, readQuestDescription)
