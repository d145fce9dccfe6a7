#pragma once

#include "data/AmfRecord.h"

using UserQueueTeamInfo = AmfLongMap<AmfLongMap<int32_t>>;

// The fields of the player's own copy of a queue. It is never read from AMF:
// the player model fills it from the QueueData it receives, field by field of
// the same name, and keeps "joined" itself. The names below are those fields.
#define USER_QUEUE_FIELDS(F)                             \
    F(0, "id", int32_t, id)                               \
    F(1, "joined", bool, joined)                          \
    F(2, "teamId", int32_t, teamId)                       \
    F(3, "startTime", double, startTime)                  \
    F(4, "queueTplId", int32_t, queueTplId)               \
    F(5, "startPriority", int32_t, startPriority)         \
    F(6, "minLevel", int32_t, minLevel)                   \
    F(7, "place", int32_t, place)                         \
    F(8, "bid", int32_t, bid)                             \
    F(9, "minBid", int32_t, minBid)                       \
    F(10, "stableBid", int32_t, stableBid)                \
    F(11, "totalBid", int32_t, totalBid)                  \
    F(12, "teamInfo", UserQueueTeamInfo, teamInfo)        \
    F(13, "kindInfo", UserQueueTeamInfo, kindInfo)

class UserQueueBase {
    AMF_RECORD(UserQueueBase, USER_QUEUE_FIELDS)
};
