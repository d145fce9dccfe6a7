#pragma once

#include "data/AmfRecord.h"

// A role of a battleground member (static table "bgRoles").
#define BG_ROLE_FIELDS(F)             \
    F(0, "id", int32_t, id)           \
    F(1, "title", std::string, title) \
    F(2, "order", int32_t, order)     \
    F(3, "icon", std::string, icon)

class BgRole {
    AMF_RECORD(BgRole, BG_ROLE_FIELDS)
};
AMF_RECORD_READER(BgRole, readBgRole)
