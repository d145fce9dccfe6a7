#pragma once

#include "data/AmfRecord.h"

// A rank of the second ladder (static table "ranks2"): Rank's fields without
// "infoUrl", so "achievementId" and "gcAchievement" sit one index lower.
#define RANK2_FIELDS(F) \
    F(0, "id", int32_t, id)                           \
    F(1, "rank", int32_t, rankNumber)                 \
    F(2, "honor", int32_t, honor)                     \
    F(3, "title", std::string, title)                 \
    F(4, "bigIcon", std::string, bigIcon)             \
    F(5, "items", AmfLongMap<int32_t>, items)         \
    F(6, "achievementId", int32_t, achievementId)     \
    F(7, "gcAchievement", std::string, gcAchievement)

class Rank2 {
    AMF_RECORD(Rank2, RANK2_FIELDS)
};
AMF_RECORD_READER(Rank2, readRank2)
