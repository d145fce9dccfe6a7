#pragma once

#include "data/AmfRecord.h"

// One award that a quest offers.
#define QUEST_AWARD_PROPERTIES(P)                    \
    P(0, "awardId", int32_t, awardId, AwardId)        \
    P(1, "itemTplId", int32_t, itemTplId, ItemTplId)  \
    P(2, "cnt", int32_t, cnt, Cnt)

class QuestAward {
    AMF_PROPERTY_CLASS(QuestAward, QUEST_AWARD_PROPERTIES)
};

inline QuestAward readQuestAward(const core::Amf& source) { return QuestAward::fromAmf(source); }
