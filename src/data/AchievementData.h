#pragma once

#include "data/AmfRecord.h"

// An achievement a player holds.
#define ACHIEVEMENT_DATA_FIELDS(F) \
    F(0, "id", int32_t, id)        \
    F(1, "time", double, time)     \
    F(2, "score", int32_t, score)

class AchievementData {
    AMF_RECORD(AchievementData, ACHIEVEMENT_DATA_FIELDS)
};
AMF_RECORD_READER(AchievementData, readAchievementData)
