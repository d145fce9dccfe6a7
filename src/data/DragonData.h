#pragma once

#include "data/AmfRecord.h"
#include "data/BuffData.h"

// A player's dragon. Every field is optional so that an update carries only
// what changed.
#define DRAGON_DATA_FIELDS(F)                                              \
    F(0, "nick", boost::optional<std::string>, nick)                       \
    F(1, "botTplId", boost::optional<int32_t>, botTplId)                   \
    F(2, "trend", boost::optional<int32_t>, trend)                         \
    F(3, "hpT0", boost::optional<double>, hpT0)                            \
    F(4, "hpT1", boost::optional<double>, hpT1)                            \
    F(5, "skills", boost::optional<AmfMap<double>>, skills)                \
    F(6, "buffs", boost::optional<AmfLongMap<BuffData>>, buffs)            \
    F(7, "talents", boost::optional<AmfLongMap<int32_t>>, talents)

class DragonData {
    AMF_RECORD(DragonData, DRAGON_DATA_FIELDS)
};
AMF_RECORD_READER(DragonData, readDragonData)
