#pragma once

#include "data/AmfRecord.h"

// A move from one fight-graph point to another (static table
// "fightGraphLinks"); its "id" is looked up again as a table key.
#define FIGHT_GRAPH_LINK_FIELDS(F)    \
    F(0, "id", int32_t, id)           \
    F(1, "title", std::string, title) \
    F(2, "order", int32_t, order)     \
    F(3, "fromId", int32_t, fromId)   \
    F(4, "toId", int32_t, toId)       \
    F(5, "icon", std::string, icon)

class FightGraphLink {
    AMF_RECORD(FightGraphLink, FIGHT_GRAPH_LINK_FIELDS)
};
AMF_RECORD_READER(FightGraphLink, readFightGraphLink)
