#pragma once

#include "data/DicePlayer.h"
#include "protocol/EventClassMacros.h"

// The dice mini game and achievements.

#define DICE_INFO_FIELDS(F)                                          \
    F(0, "id", int32_t, id)                                          \
    F(1, "tplId", int32_t, tplId)                                    \
    F(2, "started", boost::optional<double>, started)                \
    F(3, "finished", boost::optional<double>, finished)              \
    F(4, "fund", boost::optional<int32_t>, fund)                     \
    F(5, "players", boost::optional<AmfLongMap<DicePlayer>>, players)
PROTOCOL_RECORD_EVENT_CLASS(DiceInfo, DiceInfo, DICE_INFO_FIELDS)

#define DICE_ROLL_INFO_FIELDS(F)                                           \
    F(0, "nick", std::string, nick)                                        \
    F(1, "roll", boost::optional<AmfLongMap<int32_t>>, roll)               \
    F(2, "nextRollDices", boost::optional<AmfLongMap<int32_t>>, nextRollDices) \
    F(3, "score", int32_t, score)                                          \
    F(4, "looser", bool, looser)
PROTOCOL_RECORD_EVENT_CLASS(DiceRollInfo, DiceRollInfo, DICE_ROLL_INFO_FIELDS)

#define ACHIEVEMENT_INFO_FIELDS(F)                        \
    F(0, "id", int32_t, id)                               \
    F(1, "createTime", double, createTime)
PROTOCOL_RECORD_EVENT_CLASS(AchievementInfo, AchievementInfo, ACHIEVEMENT_INFO_FIELDS)

#define ACHIEVEMENT_DROP_FIELDS(F) F(0, "id", int32_t, id)
PROTOCOL_RECORD_EVENT_CLASS(AchievementDrop, AchievementDrop, ACHIEVEMENT_DROP_FIELDS)
