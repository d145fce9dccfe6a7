#pragma once

#include "data/BaseUser.h"

// A farm point held or contested by a clan.
#define HERO_FARM_POINT_FIELDS(F)                                \
    F(0, "state", int32_t, state)                                 \
    F(1, "processTime", int32_t, processTime)                     \
    F(2, "seedId", int32_t, seedId)                               \
    F(3, "botTplId", int32_t, botTplId)                           \
    F(4, "seedCnt", int32_t, seedCnt)                             \
    F(5, "watered", bool, watered)                                \
    F(6, "wateringTime", int32_t, wateringTime)                   \
    F(7, "improveId", int32_t, improveId)                         \
    F(8, "improveTime", double, improveTime)                      \
    F(9, "netItemId", std::string, netItemId)                     \
    F(10, "products", AmfLongMap<int32_t>, products)              \
    F(11, "quantity", boost::optional<int32_t>, quantity)         \
    F(12, "owner", BaseUser, owner)                               \
    F(13, "pretender", BaseUser, pretender)                       \
    F(14, "fightId", std::string, fightId)                        \
    F(15, "teamDefender", boost::optional<int32_t>, teamDefender) \
    F(16, "teamPretender", boost::optional<int32_t>, teamPretender)

class HeroFarmPoint {
    AMF_RECORD(HeroFarmPoint, HERO_FARM_POINT_FIELDS)
};
AMF_RECORD_READER(HeroFarmPoint, readHeroFarmPoint)
