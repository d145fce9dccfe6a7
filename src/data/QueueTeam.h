#pragma once

#include "data/AmfRecord.h"

// One team of an arena or battleground queue template (static table
// "queueTeams").
#define QUEUE_TEAM_PROPERTIES(P)                     \
    P(0, "id", int32_t, id, Id)                       \
    P(1, "queueTplId", int32_t, queueTplId, QueueTplId) \
    P(2, "order", int32_t, order, Order)              \
    P(3, "title", std::string, title, Title)

class QueueTeam {
    AMF_PROPERTY_CLASS(QueueTeam, QUEUE_TEAM_PROPERTIES)
};

inline QueueTeam readQueueTeam(const core::Amf& source) { return QueueTeam::fromAmf(source); }
