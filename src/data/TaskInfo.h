#pragma once

#include "data/TaskData.h"
#include "data/RecordEvent.h"

// The server event "taskInfo": the state of one task.
class TaskInfo : public RecordEvent<TaskData> {
public:
    explicit TaskInfo(const core::Amf& message) : RecordEvent(message, ServerEventCode::TaskInfo) {}
};
