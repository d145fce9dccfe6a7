#pragma once

#include "data/ComplaintData.h"
#include "data/RecordEvent.h"

// The server event "complaint": a complaint shown to moderators.
class Complaint : public RecordEvent<ComplaintData> {
public:
    explicit Complaint(const core::Amf& message) : RecordEvent(message, ServerEventCode::Complaint) {}
};
