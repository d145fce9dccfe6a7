#pragma once

#include "data/BaseUser.h"
#include "protocol/BaseEvent.h"

// The server event "friendList": the whole friend list at once.
class FriendListEvent : public BaseEvent {
public:
    explicit FriendListEvent(const core::Amf& message)
        : BaseEvent(message, toInt(ServerEventCode::FriendList)),
          friends(readAmfLongMap<BaseUser>(message["friends"]))
    {
    }

    AmfLongMap<BaseUser> friends;
};
