#pragma once

#include "data/MemberInfoEvent.h"

// The server event "raidMemberInfo": a raid member's information. Raids have
// no roles, so a "roleId" the server sends is not read.
class RaidMemberInfoEvent : public MemberInfoEvent {
public:
    explicit RaidMemberInfoEvent(const core::Amf& message)
        : MemberInfoEvent(message, ServerEventCode::RaidMemberInfo)
    {
    }
};
