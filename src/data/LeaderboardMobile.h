#pragma once

#include "data/AmfRecord.h"

// A leaderboard (static table "leaderboardsMobile", known by its key only).
#define LEADERBOARD_MOBILE_FIELDS(F)            \
    F(0, "platformMask", int32_t, platformMask) \
    F(1, "exp", std::string, exp)               \
    F(2, "rank", std::string, rank)             \
    F(3, "rank2", std::string, rank2)           \
    F(4, "rep", std::string, rep)

class LeaderboardMobile {
    AMF_RECORD(LeaderboardMobile, LEADERBOARD_MOBILE_FIELDS)
};
AMF_RECORD_READER(LeaderboardMobile, readLeaderboardMobile)
