#pragma once

#include "data/BaseUser.h"
#include "data/RecordEvent.h"

// The server event "clanExaction": the player asked to pay an exaction.
class ClanExactionEvent : public RecordEvent<BaseUser> {
public:
    explicit ClanExactionEvent(const core::Amf& message) : RecordEvent(message, ServerEventCode::ClanExaction) {}
};
