#pragma once

#include "data/AmfRecord.h"

// Game-wide fight settings (static table "fightSettings", one record).
// "percentLowHpAlert": the low-health alert is on below this many percent.
#define FIGHT_SETTINGS_FIELDS(F)                                        \
    F(0, "defaultFightGraphPoint", int32_t, defaultFightGraphPoint)     \
    F(1, "percentLowHpAlert", int32_t, percentLowHpAlert)               \
    F(2, "spellGroupHeal", int32_t, spellGroupHeal)                     \
    F(3, "textDisabledManaButton", std::string, textDisabledManaButton)

class FightSettings {
    AMF_RECORD(FightSettings, FIGHT_SETTINGS_FIELDS)
};
AMF_RECORD_READER(FightSettings, readFightSettings)
