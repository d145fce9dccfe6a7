#pragma once

#include "data/AmfRecord.h"

// A quest template (static table "tasks"). "eventId" is a map although its key
// is singular; "sellItems" holds shop offer ids.
#define TASK_FIELDS(F)                                                              \
    F(0, "id", int32_t, id)                                                         \
    F(1, "title", std::string, title)                                               \
    F(2, "type", int32_t, type)                                                     \
    F(3, "groupId", int32_t, groupId)                                               \
    F(4, "level", int32_t, level)                                                   \
    F(5, "impactDescription", std::string, impactDescription)                       \
    F(6, "actualLevel", int32_t, actualLevel)                                       \
    F(7, "npc", int32_t, npc)                                                       \
    F(8, "description", std::string, description)                                   \
    F(9, "finishText", std::string, finishText)                                     \
    F(10, "optionalAward", bool, optionalAward)                                     \
    F(11, "period", int32_t, period)                                                \
    F(12, "cancelable", bool, cancelable)                                           \
    F(13, "clan", bool, clan)                                                       \
    F(14, "important", bool, important)                                             \
    F(15, "icon", std::string, icon)                                                \
    F(16, "awards", std::string, awards)                                            \
    F(17, "additionalImpactDescription", std::string, additionalImpactDescription)  \
    F(18, "additionalAwards", std::string, additionalAwards)                        \
    F(19, "validity", double, validity)                                             \
    F(20, "tutorialOpen", std::string, tutorialOpen)                                \
    F(21, "brokenAward", bool, brokenAward)                                         \
    F(22, "tradableAward", bool, tradableAward)                                     \
    F(23, "notTradableAward", bool, notTradableAward)                               \
    F(24, "bindOnEquipAward", bool, bindOnEquipAward)                               \
    F(25, "showOnTop", bool, showOnTop)                                             \
    F(26, "autoOpenNew", int32_t, autoOpenNew)                                      \
    F(27, "autoOpenFinished", bool, autoOpenFinished)                               \
    F(28, "autoStartFollow", bool, autoStartFollow)                                 \
    F(29, "importantTutorial", bool, importantTutorial)                             \
    F(30, "mouseIndicator", bool, mouseIndicator)                                   \
    F(31, "hiddenMobile", bool, hiddenMobile)                                       \
    F(32, "queueId", int32_t, queueId)                                              \
    F(33, "clientData", std::string, clientData)                                    \
    F(34, "hiddenInTaskList", bool, hiddenInTaskList)                               \
    F(35, "eventId", AmfLongMap<int32_t>, eventId)                                  \
    F(36, "sellItems", AmfLongMap<int32_t>, sellItems)

class Task {
    AMF_RECORD(Task, TASK_FIELDS)
};
AMF_RECORD_READER(Task, readTask)
