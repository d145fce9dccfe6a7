#pragma once

#include "data/AmfRecord.h"

// An instance template (static table "instanceTpls").
#define INSTANCE_TPL_FIELDS(F)                               \
    F(0, "id", int32_t, id)                                  \
    F(1, "enterAgil", int32_t, enterAgil)                    \
    F(2, "minLevel", int32_t, minLevel)                      \
    F(3, "maxUserCnt", int32_t, maxUserCnt)                  \
    F(4, "timeToLive", double, timeToLive)                   \
    F(5, "enterAreaId", int32_t, enterAreaId)                \
    F(6, "leaveAreaId", int32_t, leaveAreaId)                \
    F(7, "enterLocationMap", int32_t, enterLocationMap)      \
    F(8, "instanceBoss", AmfLongMap<int32_t>, instanceBoss)  \
    F(9, "title", std::string, title)

class InstanceTpl {
    AMF_RECORD(InstanceTpl, INSTANCE_TPL_FIELDS)
};
AMF_RECORD_READER(InstanceTpl, readInstanceTpl)
