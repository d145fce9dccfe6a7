#pragma once

#include "data/AmfRecord.h"

// A spell rank and the level that opens it (static table "spellRanks"). The
// table has no "id": field 0 is the rank.
#define SPELL_RANK_FIELDS(F)       \
    F(0, "rank", int32_t, rank)    \
    F(1, "attr", int32_t, attr)    \
    F(2, "level", int32_t, level)

class SpellRank {
    AMF_RECORD(SpellRank, SPELL_RANK_FIELDS)
};
AMF_RECORD_READER(SpellRank, readSpellRank)
