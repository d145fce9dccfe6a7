#pragma once

#include "data/AmfRecord.h"

// The picture of a fight in the area fight list (static table "fightIcons",
// keyed by the icon's id; the record has no id field).
#define FIGHT_ICON_FIELDS(F)                  \
    F(0, "urlMobile", std::string, urlMobile)

class FightIcon {
    AMF_RECORD(FightIcon, FIGHT_ICON_FIELDS)
};
AMF_RECORD_READER(FightIcon, readFightIcon)
