#pragma once

#include "data/AmfRecord.h"

// Game-wide sea-fight settings (static table "seaFightSettings", one record).
#define SEA_FIGHT_SETTINGS_FIELDS(F)                            \
    F(0, "roundDuration", double, roundDuration)                \
    F(1, "roundCount", int32_t, roundCount)                     \
    F(2, "shipMaxHp", int32_t, shipMaxHp)                       \
    F(3, "boardingFightGraphId", int32_t, boardingFightGraphId) \
    F(4, "shipTplId", int32_t, shipTplId)

class SeaFightSettings {
    AMF_RECORD(SeaFightSettings, SEA_FIGHT_SETTINGS_FIELDS)
};
AMF_RECORD_READER(SeaFightSettings, readSeaFightSettings)
