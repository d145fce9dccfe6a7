#pragma once

#include "data/GoalData.h"

using GoalDataMap = AmfLongMap<GoalData>;

// The state of one task of the player. Every field but the id is optional so
// that an update carries only what changed; "goals" present but empty is an
// engaged, empty table.
#define TASK_DATA_FIELDS(F)                                \
    F(0, "taskId", int32_t, taskId)                         \
    F(1, "finish", boost::optional<bool>, finish)           \
    F(2, "finished", boost::optional<bool>, finished)       \
    F(3, "assignTime", boost::optional<double>, assignTime) \
    F(4, "expireTime", boost::optional<double>, expireTime) \
    F(5, "notActual", boost::optional<bool>, notActual)     \
    F(6, "goals", boost::optional<GoalDataMap>, goals)

class TaskData {
    AMF_RECORD(TaskData, TASK_DATA_FIELDS)
};
AMF_RECORD_READER(TaskData, readTaskData)
