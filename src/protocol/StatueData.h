#pragma once

#include "data/BaseUser.h"

// One statue of a location and the player it shows.
#define STATUE_DATA_FIELDS(F) \
    F(0, "createTime", double, createTime) \
    F(1, "viewId", int32_t, viewId) \
    F(2, "chatData", BaseUser, chatData)

class StatueData {
    AMF_RECORD(StatueData, STATUE_DATA_FIELDS)
};
AMF_RECORD_READER(StatueData, readStatueData)
