#pragma once

#include "data/AmfRecord.h"

// A fight graph (static table "fightGraphs").
#define FIGHT_GRAPH_FIELDS(F)         \
    F(0, "id", int32_t, id)           \
    F(1, "title", std::string, title)

class FightGraph {
    AMF_RECORD(FightGraph, FIGHT_GRAPH_FIELDS)
};
AMF_RECORD_READER(FightGraph, readFightGraph)
