#pragma once

#include "data/AmfRecord.h"

// A stage a fight can be in (static table "fightGraphPoints").
#define FIGHT_GRAPH_POINT_FIELDS(F)   \
    F(0, "id", int32_t, id)           \
    F(1, "title", std::string, title)

class FightGraphPoint {
    AMF_RECORD(FightGraphPoint, FIGHT_GRAPH_POINT_FIELDS)
};
AMF_RECORD_READER(FightGraphPoint, readFightGraphPoint)
