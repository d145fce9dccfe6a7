#pragma once

#include "data/BaseUser.h"
#include "data/RecordEvent.h"

// The server event "friendRequest": the player who asks to be a friend.
class FriendRequest : public RecordEvent<BaseUser> {
public:
    explicit FriendRequest(const core::Amf& message) : RecordEvent(message, ServerEventCode::FriendRequest) {}
};
