#pragma once

#include "core/ExpressionTree.h"
#include "data/AmfRecord.h"

// A battleground or arena queue (static table "queueTpls"). "kind" is a flag
// although its key reads like a code.
#define QUEUE_TPL_FIELDS(F)                                        \
    F(0, "id", int32_t, id)                                        \
    F(1, "title", std::string, title)                              \
    F(2, "order", int32_t, order)                                  \
    F(3, "startPriority", int32_t, startPriority)                  \
    F(4, "instanceTplId", int32_t, instanceTplId)                  \
    F(5, "diceTplId", int32_t, diceTplId)                          \
    F(6, "description", std::string, description)                  \
    F(7, "image", std::string, image)                              \
    F(8, "thumbnail", std::string, thumbnail)                      \
    F(9, "infoUrl", std::string, infoUrl)                          \
    F(10, "levelGroups", AmfLongMap<int32_t>, levelGroups)         \
    F(11, "kind", bool, kind)                                      \
    F(12, "maxTeamSize", int32_t, maxTeamSize)                     \
    F(13, "minBidMoneyType", int32_t, minBidMoneyType)             \
    F(14, "minBid", int32_t, minBid)                               \
    F(15, "minBidStep", int32_t, minBidStep)                       \
    F(16, "notAvailableMobile", bool, notAvailableMobile)          \
    F(17, "showTimeBeforeStart", double, showTimeBeforeStart)      \
    F(18, "actionTimeBeforeStart", double, actionTimeBeforeStart)  \
    F(19, "userAttribute", std::string, userAttribute)             \
    F(20, "queueReminder", bool, queueReminder)                    \
    F(21, "condVisible", ExpressionTree, condVisible)

class QueueTpl {
    AMF_RECORD(QueueTpl, QUEUE_TPL_FIELDS)
};
AMF_RECORD_READER(QueueTpl, readQueueTpl)
