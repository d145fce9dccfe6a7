#pragma once

#include "data/ProcessQuestData.h"
#include "data/RecordEvent.h"

// The reply to the command "processQuest".
class ProcessQuestReply : public RecordEvent<ProcessQuestData> {
public:
    explicit ProcessQuestReply(const core::Amf& message) : RecordEvent(message, ServerEventCode::ProcessQuestReply) {}
};
