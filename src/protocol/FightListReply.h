#pragma once

#include "protocol/AreaFight.h"
#include "protocol/EventClassMacros.h"

// The fights running on the player's location, keyed by text: a dense list
// gives the decimal positions, an object its member names as they are.
#define FIGHT_LIST_REPLY_FIELDS(F)                        \
    F(0, "status", bool, replyStatus)                     \
    F(1, "fights", AmfMap<AreaFight>, fights)
PROTOCOL_RECORD_EVENT_CLASS(FightListReply, FightListReply, FIGHT_LIST_REPLY_FIELDS)
