#pragma once

#include "data/BaseUser.h"
#include "data/RecordEvent.h"

// The server event "clanMemberInfo": a whole player record of a clan member.
class ClanMemberInfoEvent : public RecordEvent<BaseUser> {
public:
    explicit ClanMemberInfoEvent(const core::Amf& message) : RecordEvent(message, ServerEventCode::ClanMemberInfo) {}
};
