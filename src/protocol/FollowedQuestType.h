#pragma once

#include "data/AmfRecord.h"

// A quest the player follows.
#define FOLLOWED_QUEST_TYPE_FIELDS(F) \
    F(0, "questId", int32_t, questId) \
    F(1, "title", std::string, title) \
    F(2, "level", int32_t, level) \
    F(3, "reusable", bool, reusable) \
    F(4, "hint", std::string, hint) \
    F(5, "reached", bool, reached)

class FollowedQuestType {
    AMF_RECORD(FollowedQuestType, FOLLOWED_QUEST_TYPE_FIELDS)
};
AMF_RECORD_READER(FollowedQuestType, readFollowedQuestType)
