#pragma once

#include "core/ExpressionTree.h"
#include "data/AmfRecord.h"

// The player's dragon form (static table "dragonformSettings", one record).
// "slotMask" answers the named-constant group "dragonformSlotMask" in place of
// the "enum" table; "spellPersonalId" maps an attack name to its personal spell.
#define DRAGONFORM_SETTINGS_FIELDS(F)                         \
    F(0, "attr", std::string, attr)                           \
    F(1, "slotMask", AmfMap<int32_t>, slotMask)               \
    F(2, "weaponSlotMask", int32_t, weaponSlotMask)           \
    F(3, "spellPersonalId", AmfMap<int32_t>, spellPersonalId) \
    F(4, "attack", int32_t, attack)                           \
    F(5, "bite", int32_t, bite)                               \
    F(6, "invisBotTplId", int32_t, invisBotTplId)             \
    F(7, "condTransform", ExpressionTree, condTransform)

class DragonformSettings {
    AMF_RECORD(DragonformSettings, DRAGONFORM_SETTINGS_FIELDS)
};
AMF_RECORD_READER(DragonformSettings, readDragonformSettings)
