#pragma once

#include "data/NpcDialogData.h"
#include "data/QuestAward.h"
#include "data/QuestHistoryNode.h"
#include "data/SimpleTaskGoal.h"
#include "data/Subpoint.h"

using QuestHistoryMap = AmfLongMap<QuestHistoryNode>;
using QuestAwardMap = AmfLongMap<QuestAward>;
using SubpointMap = AmfLongMap<Subpoint>;

// The server's answer to a step of a quest dialog.
#define PROCESS_QUEST_DATA_FIELDS(F)                         \
    F(0, "pointId", int32_t, pointId)                         \
    F(1, "finish", bool, finish)                              \
    F(2, "key", std::string, key)                             \
    F(3, "text", std::string, text)                           \
    F(4, "description", std::string, description)             \
    F(5, "quests", QuestDescriptionMap, quests)               \
    F(6, "history", QuestHistoryMap, history)                 \
    F(7, "awards", QuestAwardMap, awards)                     \
    F(8, "subpoints", SubpointMap, subpoints)                 \
    F(9, "simpleActive", bool, simpleActive)                  \
    F(10, "goalPoint", Subpoint, goalPoint)                   \
    F(11, "goal", SimpleTaskGoal, goal)                       \
    F(12, "questDescription", std::string, questDescription)  \
    F(13, "clientData", std::string, clientData)              \
    F(14, "image", std::string, image)

class ProcessQuestData {
    AMF_RECORD(ProcessQuestData, PROCESS_QUEST_DATA_FIELDS)
};
AMF_RECORD_READER(ProcessQuestData, readProcessQuestData)
