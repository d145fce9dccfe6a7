#pragma once

#include "data/AmfRecord.h"

// An experience level (static table "levels"). Find the record of a player
// level by its levelNumber, not by the table key.
#define LEVEL_FIELDS(F) \
    F(0, "id", int32_t, id)                                          \
    F(1, "title", std::string, title)                                \
    F(2, "level", int32_t, levelNumber)                              \
    F(3, "exp", int32_t, exp)                                        \
    F(4, "rankCap", int32_t, rankCap)                                \
    F(5, "money", int32_t, money)                                    \
    F(6, "link", std::string, link)                                  \
    F(7, "sharePicture", std::string, sharePicture)                  \
    F(8, "items", AmfLongMap<int32_t>, items)                        \
    F(9, "expNorm", double, expNorm)                                 \
    F(10, "honorNorm", double, honorNorm)                            \
    F(11, "honor2Norm", double, honor2Norm)                          \
    F(12, "instantKillPrice", int32_t, instantKillPrice)             \
    F(13, "rank2Cap", int32_t, rank2Cap)                             \
    F(14, "tutorialUp", int32_t, tutorialUp)                         \
    F(15, "jsEventCall", bool, jsEventCall)                          \
    F(16, "sadarNpc", int32_t, sadarNpc)                             \
    F(17, "valorNpc", int32_t, valorNpc)                             \
    F(18, "gcAchievement", std::string, gcAchievement)               \
    F(19, "achievementId", int32_t, achievementId)                   \
    F(20, "dragonformPrice", int32_t, dragonformPrice)               \
    F(21, "dragonformActionPoints", int32_t, dragonformActionPoints)

class Level {
    AMF_RECORD(Level, LEVEL_FIELDS)
};
AMF_RECORD_READER(Level, readLevel)
