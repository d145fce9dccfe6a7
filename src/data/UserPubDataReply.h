#pragma once

#include "data/BaseUser.h"
#include "data/RecordEvent.h"

// The reply to the command "getUserPubData": another player's record.
class UserPubDataReply : public RecordEvent<BaseUser> {
public:
    explicit UserPubDataReply(const core::Amf& message) : RecordEvent(message, ServerEventCode::UserPubDataReply) {}
};
