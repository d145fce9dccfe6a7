#pragma once

#include "data/BaseUser.h"

// A player the logged-in player follows.
#define USER_TRACKING_FIELDS(F) \
    F(0, "target", BaseUser, target) \
    F(1, "finishTime", double, finishTime) \
    F(2, "areaId", int32_t, areaId) \
    F(3, "fight", bool, fight) \
    F(4, "online", bool, online)

class UserTracking {
    AMF_RECORD(UserTracking, USER_TRACKING_FIELDS)
};
AMF_RECORD_READER(UserTracking, readUserTracking)
