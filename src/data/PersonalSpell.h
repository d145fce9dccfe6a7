#pragma once

#include "data/AmfRecord.h"

// A personal spell (static table "personalSpells").
#define PERSONAL_SPELL_FIELDS(F)           \
    F(0, "id", int32_t, id)                \
    F(1, "title", std::string, title)      \
    F(2, "code", int32_t, code)            \
    F(3, "itemTplId", int32_t, itemTplId)

class PersonalSpell {
    AMF_RECORD(PersonalSpell, PERSONAL_SPELL_FIELDS)
};
AMF_RECORD_READER(PersonalSpell, readPersonalSpell)
