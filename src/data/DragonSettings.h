#pragma once

#include "core/ExpressionTree.h"
#include "data/AmfRecord.h"

// The player's dragon (static table "dragonSettings", one record).
#define DRAGON_SETTINGS_FIELDS(F)                                 \
    F(0, "groupId", int32_t, groupId)                             \
    F(1, "renamePrice", int32_t, renamePrice)                     \
    F(2, "changePrice", int32_t, changePrice)                     \
    F(3, "normalAttack1", int32_t, normalAttack1)                 \
    F(4, "normalAttack2", int32_t, normalAttack2)                 \
    F(5, "normalAttack3", int32_t, normalAttack3)                 \
    F(6, "minUserLevel", int32_t, minUserLevel)                   \
    F(7, "description", std::string, description)                 \
    F(8, "summonCond", ExpressionTree, summonCond)                \
    F(9, "dragonTalentItemTplId", int32_t, dragonTalentItemTplId) \
    F(10, "upSkillItemId", int32_t, upSkillItemId)

class DragonSettings {
    AMF_RECORD(DragonSettings, DRAGON_SETTINGS_FIELDS)
};
AMF_RECORD_READER(DragonSettings, readDragonSettings)
