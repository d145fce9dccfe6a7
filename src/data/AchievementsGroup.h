#pragma once

#include "data/AmfRecord.h"

// A top-level achievement group (static table "achievementsGroups").
#define ACHIEVEMENTS_GROUP_FIELDS(F) \
    F(0, "id", int32_t, id)                       \
    F(1, "title", std::string, title)             \
    F(2, "picture", std::string, picture)         \
    F(3, "description", std::string, description) \
    F(4, "order", int32_t, order)                 \
    F(5, "admin", bool, admin)                   

class AchievementsGroup {
    AMF_RECORD(AchievementsGroup, ACHIEVEMENTS_GROUP_FIELDS)
};
AMF_RECORD_READER(AchievementsGroup, readAchievementsGroup)
