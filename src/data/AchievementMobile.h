#pragma once

#include "data/AmfRecord.h"

// The platform identifiers of an achievement (static table
// "achievementsMobile", known by its key only).
#define ACHIEVEMENT_MOBILE_FIELDS(F)        \
    F(0, "amazonId", std::string, amazonId) \
    F(1, "googleId", std::string, googleId) \
    F(2, "iosId", std::string, iosId)

class AchievementMobile {
    AMF_RECORD(AchievementMobile, ACHIEVEMENT_MOBILE_FIELDS)
};
AMF_RECORD_READER(AchievementMobile, readAchievementMobile)
