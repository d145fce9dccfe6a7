#pragma once

#include "data/AmfRecord.h"

// An emblem a clan can bear (static table "clanEmblems"); a "unique" emblem is
// not offered at registration.
#define CLAN_EMBLEM_FIELDS(F)             \
    F(0, "id", int32_t, id)               \
    F(1, "unique", bool, unique)          \
    F(2, "order", int32_t, order)         \
    F(3, "icon", std::string, icon)       \
    F(4, "picture", std::string, picture)

class ClanEmblem {
    AMF_RECORD(ClanEmblem, CLAN_EMBLEM_FIELDS)
};
AMF_RECORD_READER(ClanEmblem, readClanEmblem)
