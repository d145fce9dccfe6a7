#pragma once

#include "data/BaseUser.h"

// One participant of a dice game: his public record plus his state in the
// game. The game members lie beside the player's own in one object.
#define DICE_PLAYER_PROPERTIES(P)                                                        \
    P(0, "score", int32_t, score, Score)                                                 \
    P(1, "looser", bool, looser, Looser)                                                 \
    P(2, "winner", bool, winner, Winner)                                                 \
    P(3, "prize", int32_t, prize, Prize)                                                 \
    P(4, "bot", bool, bot, Bot)                                                          \
    P(5, "rolls", DicePlayer::Rolls, rolls, Rolls)                                       \
    P(6, "nextRollDices", boost::optional<AmfLongMap<int32_t>>, nextRollDices, NextRollDices)

class DicePlayer : public BaseUser {
public:
    // Each roll is a table of dice values.
    using Rolls = boost::optional<AmfLongMap<AmfLongMap<int32_t>>>;

    AMF_PROPERTIES(DicePlayer, DICE_PLAYER_PROPERTIES)
public:
    // Presence alone counts for the game members: a null "rolls" engages an
    // empty table, a null "score" sets 0, an absent member changes nothing.
    static DicePlayer fromAmf(const core::Amf& source);
};
