#pragma once

#include "data/AmfRecord.h"

// A permission a clan role can be given (static table "clanAccesses"); it has
// no id field and is known by its key and its "code", a value of the named
// constant group "access".
#define CLAN_ROLE_ACCESS_FIELDS(F)    \
    F(0, "code", int32_t, code)       \
    F(1, "order", int32_t, order)     \
    F(2, "title", std::string, title)

class ClanRoleAccess {
    AMF_RECORD(ClanRoleAccess, CLAN_ROLE_ACCESS_FIELDS)
};
AMF_RECORD_READER(ClanRoleAccess, readClanRoleAccess)
