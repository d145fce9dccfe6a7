#pragma once

#include "data/AmfRecord.h"

// A dice game (static table "diceTpls").
#define DICE_TPL_FIELDS(F)                            \
    F(0, "id", int32_t, id)                           \
    F(1, "title", std::string, title)                 \
    F(2, "duration", int32_t, duration)               \
    F(3, "maxDicesCount", int32_t, maxDicesCount)     \
    F(4, "dicePlanes", int32_t, dicePlanes)           \
    F(5, "roundsCount", int32_t, roundsCount)         \
    F(6, "roundRollsCount", int32_t, roundRollsCount) \
    F(7, "maxRoundScore", int32_t, maxRoundScore)

class DiceTpl {
    AMF_RECORD(DiceTpl, DICE_TPL_FIELDS)
};
AMF_RECORD_READER(DiceTpl, readDiceTpl)
