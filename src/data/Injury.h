#pragma once

#include "data/AmfRecord.h"

// One injury that a fight left on a player or that a player inflicted.
#define INJURY_PROPERTIES(P)                                 \
    P(0, "id", int32_t, id, Id)                               \
    P(1, "injuryId", int32_t, injuryId, InjuryId)             \
    P(2, "itemTplId", int32_t, itemTplId, ItemTplId)          \
    P(3, "createTime", double, createTime, CreateTime)        \
    P(4, "expireTime", double, expireTime, ExpireTime)        \
    P(5, "initNick", std::string, initNick, InitNick)         \
    P(6, "targetNick", std::string, targetNick, TargetNick)

class Injury {
    AMF_PROPERTY_CLASS(Injury, INJURY_PROPERTIES)
};

inline Injury readInjury(const core::Amf& source) { return Injury::fromAmf(source); }
