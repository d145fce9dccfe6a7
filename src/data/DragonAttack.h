#pragma once

#include "data/AmfRecord.h"

// An attack of the dragon form (static table "dragonAttacks"). Field 0 is
// "code", "id" comes second.
#define DRAGON_ATTACK_FIELDS(F)                    \
    F(0, "code", int32_t, code)                    \
    F(1, "id", int32_t, id)                        \
    F(2, "description", std::string, description)  \
    F(3, "title", std::string, title)

class DragonAttack {
    AMF_RECORD(DragonAttack, DRAGON_ATTACK_FIELDS)
};
AMF_RECORD_READER(DragonAttack, readDragonAttack)
