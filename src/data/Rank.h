#pragma once

#include "data/AmfRecord.h"

// A rank earned with honour (static table "ranks"). From "achievementId" on
// the indexes differ from Rank2's.
#define RANK_FIELDS(F) \
    F(0, "id", int32_t, id)                           \
    F(1, "rank", int32_t, rankNumber)                 \
    F(2, "honor", int32_t, honor)                     \
    F(3, "title", std::string, title)                 \
    F(4, "bigIcon", std::string, bigIcon)             \
    F(5, "items", AmfLongMap<int32_t>, items)         \
    F(6, "infoUrl", std::string, infoUrl)             \
    F(7, "achievementId", int32_t, achievementId)     \
    F(8, "gcAchievement", std::string, gcAchievement)

class Rank {
    AMF_RECORD(Rank, RANK_FIELDS)
};
AMF_RECORD_READER(Rank, readRank)
