#pragma once

#include "protocol/BaseEvent.h"

// The server event "friendRemoved": a friend removed from the list.
#define FRIEND_REMOVED_EVENT_PROPERTIES(P) \
    P(1, "nick", std::string, nick, Nick)

class FriendRemovedEvent : public BaseEvent {
    AMF_EVENT_CLASS(FriendRemovedEvent, ServerEventCode::FriendRemoved, FRIEND_REMOVED_EVENT_PROPERTIES)
};
