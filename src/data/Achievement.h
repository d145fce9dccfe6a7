#pragma once

#include "core/ExpressionTree.h"
#include "data/AmfRecord.h"

// An achievement (static table "achievements"). Indexes 0 to 3 match the
// group records; from 4 on each achievement table has its own.
#define ACHIEVEMENT_FIELDS(F) \
    F(0, "id", int32_t, id)                                             \
    F(1, "title", std::string, title)                                   \
    F(2, "picture", std::string, picture)                               \
    F(3, "description", std::string, description)                       \
    F(4, "progressAttr", std::string, progressAttr)                     \
    F(5, "targetValue", int32_t, targetValue)                           \
    F(6, "impactDescription", std::string, impactDescription)           \
    F(7, "subGroupId", int32_t, subGroupId)                             \
    F(8, "order", int32_t, order)                                       \
    F(9, "subAchievementsIds", AmfLongMap<int32_t>, subAchievementsIds) \
    F(10, "tasksIds", AmfLongMap<int32_t>, tasksIds)                    \
    F(11, "chained", bool, chained)                                     \
    F(12, "score", int32_t, score)                                      \
    F(13, "admin", bool, admin)                                         \
    F(14, "prevAchievement", int32_t, prevAchievement)                  \
    F(15, "condVisible", ExpressionTree, condVisible)                   \
    F(16, "condAvailable", ExpressionTree, condAvailable)              

class Achievement {
    AMF_RECORD(Achievement, ACHIEVEMENT_FIELDS)
};
AMF_RECORD_READER(Achievement, readAchievement)
