#pragma once

#include "data/MentorsTicket.h"
#include "data/RecordEvent.h"

// The server event "mentorsTicketAdded": a help ticket the mentors see.
class MentorsTicketAdded : public RecordEvent<MentorsTicket> {
public:
    explicit MentorsTicketAdded(const core::Amf& message) : RecordEvent(message, ServerEventCode::MentorsTicketAdded) {}
};
