#pragma once

#include "data/AmfRecord.h"

// A damage type (static table "dmgTypes"). No "id": the table key is its id
// and field 0 is "code". "trends" is a bit mask of trend values.
#define DMG_TYPE_FIELDS(F)                                   \
    F(0, "code", int32_t, code)                              \
    F(1, "title", std::string, title)                        \
    F(2, "trends", int32_t, trends)                          \
    F(3, "attr", std::string, attr)                          \
    F(4, "color", std::string, color)                        \
    F(5, "bgColor", std::string, bgColor)                    \
    F(6, "substanceItemTplId", int32_t, substanceItemTplId)  \
    F(7, "bigIcon", std::string, bigIcon)                    \
    F(8, "growUpItem", int32_t, growUpItem)                  \
    F(9, "upItemCapacity", int32_t, upItemCapacity)          \
    F(10, "hiddenInSpellBook", bool, hiddenInSpellBook)      \
    F(11, "classIcon", std::string, classIcon)               \
    F(12, "classTitle", std::string, classTitle)

class DmgType {
    AMF_RECORD(DmgType, DMG_TYPE_FIELDS)

    // Whether the "trends" mask shares a bit with a player's trend value.
    bool sharesTrend(int32_t trend) const { return (trends() & trend) != 0; }
};
AMF_RECORD_READER(DmgType, readDmgType)
