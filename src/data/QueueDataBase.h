#pragma once

#include "data/AmfRecord.h"

using TeamInfoMap = AmfLongMap<AmfLongMap<int32_t>>;

// The named fields of a queue as the server describes it. Only the id is
// always there; a queue update carries just the fields that changed.
#define QUEUE_DATA_FIELDS(F)                                      \
    F(0, "id", int32_t, id)                                        \
    F(1, "teamId", boost::optional<int32_t>, teamId)               \
    F(2, "startTime", boost::optional<double>, startTime)          \
    F(3, "queueTplId", boost::optional<int32_t>, queueTplId)       \
    F(4, "startPriority", boost::optional<int32_t>, startPriority) \
    F(5, "minLevel", boost::optional<int32_t>, minLevel)           \
    F(6, "place", boost::optional<int32_t>, place)                 \
    F(7, "bid", boost::optional<int32_t>, bid)                     \
    F(8, "minBid", boost::optional<int32_t>, minBid)               \
    F(9, "stableBid", boost::optional<int32_t>, stableBid)         \
    F(10, "totalBid", boost::optional<int32_t>, totalBid)          \
    F(11, "teamInfo", boost::optional<TeamInfoMap>, teamInfo)      \
    F(12, "kindInfo", boost::optional<TeamInfoMap>, kindInfo)

class QueueDataBase {
    AMF_RECORD(QueueDataBase, QUEUE_DATA_FIELDS)
};
