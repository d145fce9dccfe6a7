#pragma once

#include "data/AmfRecord.h"

// A fight sound (static table "fightSoundsMobile"), found by its "title"; the
// first in key order wins when two share one.
#define FIGHT_SOUND_MOBILE_FIELDS(F)              \
    F(0, "id", int32_t, id)                       \
    F(1, "title", std::string, title)             \
    F(2, "label", std::string, label)             \
    F(3, "fileDesktop", std::string, fileDesktop)

class FightSoundMobile {
    AMF_RECORD(FightSoundMobile, FIGHT_SOUND_MOBILE_FIELDS)
};
AMF_RECORD_READER(FightSoundMobile, readFightSoundMobile)
