#pragma once

#include "data/MentorsData.h"
#include "data/RecordEvent.h"

// The server event "mentorsInfo": the mentors group of the player.
class MentorsInfo : public RecordEvent<MentorsData> {
public:
    explicit MentorsInfo(const core::Amf& message) : RecordEvent(message, ServerEventCode::MentorsInfo) {}
};
