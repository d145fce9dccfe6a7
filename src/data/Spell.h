#pragma once

#include "data/AmfRecord.h"

// A spell players learn, upgrade and cast (static table "spells").
#define SPELL_FIELDS(F) \
    F(0, "id", int32_t, id)                               \
    F(1, "title", std::string, title)                     \
    F(2, "dmgType", int32_t, dmgType)                     \
    F(3, "firstSpellId", int32_t, firstSpellId)           \
    F(4, "itemTplId", int32_t, itemTplId)                 \
    F(5, "nextSpellId", int32_t, nextSpellId)             \
    F(6, "order", int32_t, order)                         \
    F(7, "rank", int32_t, rank)                           \
    F(8, "orderInFight", int32_t, orderInFight)           \
    F(9, "upgradeCost", AmfLongMap<int32_t>, upgradeCost) \
    F(10, "dragonFormSpell", bool, dragonFormSpell)      

class Spell {
    AMF_RECORD(Spell, SPELL_FIELDS)
};
AMF_RECORD_READER(Spell, readSpell)
