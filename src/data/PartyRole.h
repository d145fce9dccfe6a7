#pragma once

#include "data/AmfRecord.h"

// A role in a party, such as a post of a ship's crew (static table
// "partyRoles"). Field 1 belongs to the role windows and is not listed yet.
// A role whose "code" is 1 is never handed out by the role menu and changes
// hands only through a clan shipwright.
#define PARTY_ROLE_FIELDS(F)                  \
    F(0, "id", int32_t, id)                    \
    F(2, "partyTplId", int32_t, partyTplId)    \
    F(3, "code", int32_t, code)

class PartyRole {
    AMF_RECORD(PartyRole, PARTY_ROLE_FIELDS)
};
AMF_RECORD_READER(PartyRole, readPartyRole)
