#pragma once

#include "data/AmfRecord.h"

// A group of the dragon talents page (static table "dragonTalentGroups"). No
// "id": the table key is its id; "dmgType" 0 means every dragon.
#define DRAGON_TALENT_GROUP_FIELDS(F)  \
    F(0, "title", std::string, title)  \
    F(1, "order", int32_t, order)      \
    F(2, "dmgType", int32_t, dmgType)

class DragonTalentGroup {
    AMF_RECORD(DragonTalentGroup, DRAGON_TALENT_GROUP_FIELDS)
};
AMF_RECORD_READER(DragonTalentGroup, readDragonTalentGroup)
