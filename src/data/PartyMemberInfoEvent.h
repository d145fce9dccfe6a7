#pragma once

#include "data/MemberInfoEvent.h"

// The server event "partyMemberInfo": a party member's information and his
// role (a row of the static table "partyRoles").
#define PARTY_MEMBER_INFO_PROPERTIES(P) \
    P(14, "roleId", int32_t, roleId, RoleId)

class PartyMemberInfoEvent : public MemberInfoEvent {
    AMF_PROPERTIES(PartyMemberInfoEvent, PARTY_MEMBER_INFO_PROPERTIES)

    explicit PartyMemberInfoEvent(const core::Amf& message)
        : MemberInfoEvent(message, ServerEventCode::PartyMemberInfo)
    {
        readProperties(message);
    }
};
