#pragma once

#include "data/AmfRecord.h"

// A bot template placed in an area (static table "areaBots").
#define AREA_BOT_FIELDS(F) \
    F(0, "id", int32_t, id)                     \
    F(1, "areaId", int32_t, areaId)             \
    F(2, "botTplId", int32_t, botTplId)         \
    F(3, "cloneCnt", int32_t, cloneCnt)         \
    F(4, "zone", std::string, zone)             \
    F(5, "clientData", std::string, clientData)

class AreaBot {
    AMF_RECORD(AreaBot, AREA_BOT_FIELDS)
};
AMF_RECORD_READER(AreaBot, readAreaBot)
