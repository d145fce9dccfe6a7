#pragma once

#include "data/AmfRecord.h"

// A character class the player chooses (static table "trends"). "itemId" names
// the shop offer bought on choosing it; "order" is an int.
#define TREND_FIELDS(F)                                                          \
    F(0, "id", int32_t, id)                                                      \
    F(1, "title", std::string, title)                                            \
    F(2, "code", int32_t, code)                                                  \
    F(3, "antiCode", int32_t, antiCode)                                          \
    F(4, "primaSkill", std::string, primaSkill)                                  \
    F(5, "spellDmgType", int32_t, spellDmgType)                                  \
    F(6, "secondarySpellDmgTypes", AmfLongMap<int32_t>, secondarySpellDmgTypes)  \
    F(7, "spellItemTpls", AmfLongMap<int32_t>, spellItemTpls)                    \
    F(8, "dragonformBotTplId", int32_t, dragonformBotTplId)                      \
    F(9, "dragonformWeaponBotTplId", int32_t, dragonformWeaponBotTplId)          \
    F(10, "shortClassDescription", std::string, shortClassDescription)           \
    F(11, "classDescription", std::string, classDescription)                     \
    F(12, "classLogo", std::string, classLogo)                                   \
    F(13, "order", int32_t, order)                                               \
    F(14, "itemId", int32_t, itemId)                                             \
    F(15, "equipment", AmfLongMap<int32_t>, equipment)

class Trend {
    AMF_RECORD(Trend, TREND_FIELDS)
};
AMF_RECORD_READER(Trend, readTrend)
