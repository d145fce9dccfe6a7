#pragma once

#include "data/AmfRecord.h"

// A bot that can appear at the points of a farm (static table "farmBots").
#define FARM_BOT_FIELDS(F)                              \
    F(0, "id", int32_t, id)                              \
    F(1, "farmId", int32_t, farmId)                      \
    F(2, "botTplId", int32_t, botTplId)                  \
    F(3, "quality", int32_t, quality)                    \
    F(4, "farmPointTypeId", int32_t, farmPointTypeId)    \
    F(5, "noHunter", bool, noHunter)                     \
    F(6, "comment", std::string, comment)                \
    F(7, "corpseItemTplId", int32_t, corpseItemTplId)

class FarmBot {
    AMF_RECORD(FarmBot, FARM_BOT_FIELDS)
};
AMF_RECORD_READER(FarmBot, readFarmBot)
