#pragma once

#include "data/AmfRecord.h"

// An award of the battle rating for players of levels "minLevel" to
// "maxLevel", both ends included (static table "battleRatingAwards").
#define BATTLE_RATING_AWARD_FIELDS(F)                     \
    F(0, "id", int32_t, id)                               \
    F(1, "minLevel", int32_t, minLevel)                   \
    F(2, "maxLevel", int32_t, maxLevel)                   \
    F(3, "items", AmfLongMap<int32_t>, items)             \
    F(4, "exp", double, exp)                              \
    F(5, "honor", double, honor)                          \
    F(6, "honor2", double, honor2)                        \
    F(7, "reputations", AmfLongMap<int32_t>, reputations)

class BattleRatingAward {
    AMF_RECORD(BattleRatingAward, BATTLE_RATING_AWARD_FIELDS)
};
AMF_RECORD_READER(BattleRatingAward, readBattleRatingAward)
