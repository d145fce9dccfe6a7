#pragma once

#include "data/AmfRecord.h"

// A pack of fight sounds (static table "fightSoundsPackMobile").
#define FIGHT_SOUND_PACK_MOBILE_FIELDS(F)       \
    F(0, "id", int32_t, id)                     \
    F(1, "title", std::string, title)           \
    F(2, "sounds", AmfLongMap<int32_t>, sounds)

class FightSoundPackMobile {
    AMF_RECORD(FightSoundPackMobile, FIGHT_SOUND_PACK_MOBILE_FIELDS)
};
AMF_RECORD_READER(FightSoundPackMobile, readFightSoundPackMobile)
