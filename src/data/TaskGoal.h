#pragma once

#include "data/AmfRecord.h"

// A goal of a quest (static table "taskGoals"). The key "hilights" is spelt
// so.
#define TASK_GOAL_FIELDS(F)                                               \
    F(0, "id", int32_t, id)                                               \
    F(1, "order", int32_t, order)                                         \
    F(2, "taskId", int32_t, taskId)                                       \
    F(3, "areaId", int32_t, areaId)                                       \
    F(4, "title", std::string, title)                                     \
    F(5, "description", std::string, description)                         \
    F(6, "goalCounterHint", int32_t, goalCounterHint)                     \
    F(7, "goalHint", std::string, goalHint)                               \
    F(8, "hilights", std::string, hilights)                               \
    F(9, "additionalParams", std::string, additionalParams)               \
    F(10, "optional", bool, optional)                                     \
    F(11, "price", int32_t, price)                                        \
    F(12, "moneyType", int32_t, moneyType)                                \
    F(13, "noTeleport", bool, noTeleport)                                 \
    F(14, "notAvailableMobile", bool, notAvailableMobile)                 \
    F(15, "mobileClientData", std::string, mobileClientData)              \
    F(16, "battleRatingAwards", AmfLongMap<int32_t>, battleRatingAwards)

class TaskGoal {
    AMF_RECORD(TaskGoal, TASK_GOAL_FIELDS)
};
AMF_RECORD_READER(TaskGoal, readTaskGoal)
