#pragma once

#include "data/BaseUser.h"
#include "data/RecordEvent.h"

// The server event "clanExactionDeclined": the player who declined an exaction.
class ClanExactionDeclinedEvent : public RecordEvent<BaseUser> {
public:
    explicit ClanExactionDeclinedEvent(const core::Amf& message) : RecordEvent(message, ServerEventCode::ClanExactionDeclined) {}
};
