#pragma once

#include "data/AmfRecord.h"

// A clan level (static table "clanLevels"). Features find a level by its
// "level" field, never by the key.
#define CLAN_LEVEL_FIELDS(F)                  \
    F(0, "id", int32_t, id)                   \
    F(1, "level", int32_t, level)             \
    F(2, "exp", int32_t, exp)                 \
    F(3, "warWinScore", int32_t, warWinScore) \
    F(4, "picture", std::string, picture)

class ClanLevel {
    AMF_RECORD(ClanLevel, CLAN_LEVEL_FIELDS)
};
AMF_RECORD_READER(ClanLevel, readClanLevel)
