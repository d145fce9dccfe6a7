#pragma once

#include "protocol/BaseEvent.h"

// The server event "friendOnline": a friend came online.
#define FRIEND_ONLINE_EVENT_PROPERTIES(P) \
    P(1, "nick", std::string, nick, Nick)

class FriendOnlineEvent : public BaseEvent {
    AMF_EVENT_CLASS(FriendOnlineEvent, ServerEventCode::FriendOnline, FRIEND_ONLINE_EVENT_PROPERTIES)
};
