#pragma once

#include "data/BaseUser.h"
#include "data/RecordEvent.h"

// The server event "friendInfo": a whole player record of a friend.
class FriendInfoEvent : public RecordEvent<BaseUser> {
public:
    explicit FriendInfoEvent(const core::Amf& message) : RecordEvent(message, ServerEventCode::FriendInfo) {}
};
