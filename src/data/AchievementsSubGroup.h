#pragma once

#include "data/AmfRecord.h"

// An achievement subgroup (static table "achievementsSubGroups"); "order" is
// index 5 here, 4 in AchievementsGroup.
#define ACHIEVEMENTS_SUB_GROUP_FIELDS(F) \
    F(0, "id", int32_t, id)                       \
    F(1, "title", std::string, title)             \
    F(2, "picture", std::string, picture)         \
    F(3, "description", std::string, description) \
    F(4, "groupId", int32_t, groupId)             \
    F(5, "order", int32_t, order)                 \
    F(6, "admin", bool, admin)                    \
    F(7, "fake", bool, fake)                     

class AchievementsSubGroup {
    AMF_RECORD(AchievementsSubGroup, ACHIEVEMENTS_SUB_GROUP_FIELDS)
};
AMF_RECORD_READER(AchievementsSubGroup, readAchievementsSubGroup)
