#pragma once

#include "data/GoalData.h"
#include "data/RecordEvent.h"

// The server event "taskGoalInfo": the progress of one goal of a task.
class TaskGoalInfo : public RecordEvent<GoalData> {
public:
    explicit TaskGoalInfo(const core::Amf& message) : RecordEvent(message, ServerEventCode::TaskGoalInfo) {}
};
