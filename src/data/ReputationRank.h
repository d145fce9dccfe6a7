#pragma once

#include "data/AmfRecord.h"

// One rank of a reputation (static table "reputationRanks").
#define REPUTATION_RANK_FIELDS(F)                          \
    F(0, "id", int32_t, id)                                \
    F(1, "title", std::string, title)                      \
    F(2, "attrValue", int32_t, attrValue)                  \
    F(3, "description", std::string, description)          \
    F(4, "items", AmfLongMap<int32_t>, items)              \
    F(5, "medal", std::string, medal)                      \
    F(6, "medalDescription", std::string, medalDescription) \
    F(7, "medalTitle", std::string, medalTitle)            \
    F(8, "quality", int32_t, quality)                      \
    F(9, "reputationId", int32_t, reputationId)            \
    F(10, "sharePicture", std::string, sharePicture)       \
    F(11, "achievementId", int32_t, achievementId)         \
    F(12, "gcAchievement", std::string, gcAchievement)

class ReputationRank {
    AMF_RECORD(ReputationRank, REPUTATION_RANK_FIELDS)
};
AMF_RECORD_READER(ReputationRank, readReputationRank)

// The order of a reputation's ranks: by the value at which they are reached.
// Used with a stable sort, so ranks of equal value keep the order they were
// added in.
inline bool reputationRankBefore(const ReputationRank& a, const ReputationRank& b)
{
    return a.attrValue() < b.attrValue();
}
