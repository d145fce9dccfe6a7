#pragma once

#include "data/AmfRecord.h"

// The progress of one goal of a task. "count" and "reached" are optional: an
// update that leaves them out says nothing about them.
#define GOAL_DATA_FIELDS(F)                          \
    F(0, "taskGoalId", int32_t, taskGoalId)           \
    F(1, "count", boost::optional<int32_t>, count)    \
    F(2, "reached", boost::optional<bool>, reached)

class GoalData {
    AMF_RECORD(GoalData, GOAL_DATA_FIELDS)
};
AMF_RECORD_READER(GoalData, readGoalData)
