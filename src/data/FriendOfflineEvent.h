#pragma once

#include "protocol/BaseEvent.h"

// The server event "friendOffline": a friend went offline.
#define FRIEND_OFFLINE_EVENT_PROPERTIES(P) \
    P(1, "nick", std::string, nick, Nick)

class FriendOfflineEvent : public BaseEvent {
    AMF_EVENT_CLASS(FriendOfflineEvent, ServerEventCode::FriendOffline, FRIEND_OFFLINE_EVENT_PROPERTIES)
};
