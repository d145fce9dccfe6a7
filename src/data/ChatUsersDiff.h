#pragma once

#include "data/BaseUser.h"
#include "protocol/BaseEvent.h"

// Server event "chatUsersDiff": players who came or changed, and the ids of
// those who left (the ids are the values of usersOut; its keys carry
// nothing).
#define CHAT_USERS_DIFF_PROPERTIES(P)                               \
    P(1, "usersIn", AmfLongMap<BaseUser>, usersIn, UsersIn)         \
    P(2, "usersOut", AmfLongMap<int32_t>, usersOut, UsersOut)

class ChatUsersDiff : public BaseEvent {
    AMF_EVENT_CLASS(ChatUsersDiff, ServerEventCode::ChatUsersDiff, CHAT_USERS_DIFF_PROPERTIES)
public:
    // Removes the players who left, then stores the incoming ones under their
    // own ids, so a player both leaving and coming stays with his new record.
    void applyTo(AmfLongMap<BaseUser>& list) const;
};
