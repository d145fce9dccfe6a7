#pragma once

#include "data/AmfRecord.h"

using PermissionMap = AmfMap<bool>;

// A role of a clan; "permissions" maps a permission name to whether the role
// grants it.
#define CLAN_ROLE_FIELDS(F)                         \
    F(0, "id", std::string, id)                      \
    F(1, "title", std::string, title)                \
    F(2, "permissions", PermissionMap, permissions)

class ClanRole {
    AMF_RECORD(ClanRole, CLAN_ROLE_FIELDS)
};
AMF_RECORD_READER(ClanRole, readClanRole)
