#pragma once

#include "data/AmfRecord.h"

// A role in a party, such as a post of a ship's crew (static table
// "partyRoles"). "code" is a number here, while the text-keyed tables read
// their "code" as text. A role whose "code" is 1 is never handed out by the
// role menu and changes hands only through a clan shipwright.
#define PARTY_ROLE_FIELDS(F)                    \
    F(0, "id", int32_t, id)                     \
    F(1, "title", std::string, title)           \
    F(2, "partyTplId", int32_t, partyTplId)     \
    F(3, "code", int32_t, code)                 \
    F(4, "iconMobile", std::string, iconMobile) \
    F(5, "order", int32_t, order)

class PartyRole {
    AMF_RECORD(PartyRole, PARTY_ROLE_FIELDS)
};
AMF_RECORD_READER(PartyRole, readPartyRole)
