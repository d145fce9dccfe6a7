#pragma once

#include "data/BaseUser.h"
#include "protocol/BaseEvent.h"

// Server event "chatUsers": everyone on the chat.
#define CHAT_USERS_PROPERTIES(P) P(1, "users", AmfLongMap<BaseUser>, users, Users)

class ChatUsers : public BaseEvent {
    AMF_EVENT_CLASS(ChatUsers, ServerEventCode::ChatUsers, CHAT_USERS_PROPERTIES)
public:
    // Replaces `list` (player id -> player) with the event's players, each
    // under his own id rather than the key he had in the event.
    void applyTo(AmfLongMap<BaseUser>& list) const;
};
