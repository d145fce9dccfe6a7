#pragma once

#include "data/AmfRecord.h"

// A fight stand (static table "stands").
#define FIGHT_STAND_FIELDS(F)                      \
    F(0, "id", int32_t, id)                        \
    F(1, "bonus", std::string, bonus)              \
    F(2, "description", std::string, description)  \
    F(3, "title", std::string, title)              \
    F(4, "type", int32_t, type)

class FightStand {
    AMF_RECORD(FightStand, FIGHT_STAND_FIELDS)
};
AMF_RECORD_READER(FightStand, readFightStand)
