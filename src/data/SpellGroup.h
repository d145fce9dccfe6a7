#pragma once

#include "data/AmfRecord.h"

// A group of spells (static table "spellGroups").
#define SPELL_GROUP_FIELDS(F)          \
    F(0, "id", int32_t, id)            \
    F(1, "title", std::string, title)

class SpellGroup {
    AMF_RECORD(SpellGroup, SPELL_GROUP_FIELDS)
};
AMF_RECORD_READER(SpellGroup, readSpellGroup)
