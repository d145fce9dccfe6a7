#pragma once

#include "data/AmfRecord.h"

// A farm of a profession (static table "farms"). The fields 8 to 15 belong
// to the farming windows and are not listed yet; their indexes stay free.
// A "resourceFarmId" or "toolFarmId" of 0 means the point's own farm.
#define FARM_FIELDS(F)                                          \
    F(0, "id", int32_t, id)                                      \
    F(1, "profId", int32_t, profId)                              \
    F(2, "resourceFarmId", int32_t, resourceFarmId)              \
    F(3, "toolFarmId", int32_t, toolFarmId)                      \
    F(4, "mapIcon", std::string, mapIcon)                        \
    F(5, "badIcon", std::string, badIcon)                        \
    F(6, "statusWindowCaption", std::string, statusWindowCaption) \
    F(7, "code", int32_t, code)                                  \
    F(16, "farmBots", bool, farmBots)

class Farm {
    AMF_RECORD(Farm, FARM_FIELDS)
};
AMF_RECORD_READER(Farm, readFarm)
