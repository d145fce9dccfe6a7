#pragma once

#include "data/BaseUser.h"
#include "data/ClanChatData.h"

// A clan of an alliance: its short description, the clan it is at war with,
// and its members.
#define ALLIANCER_FIELDS(F)                             \
    F(0, "id", int32_t, id)                              \
    F(1, "title", std::string, title)                    \
    F(2, "level", int32_t, level)                        \
    F(3, "kind", int32_t, kind)                          \
    F(4, "icon", std::string, icon)                      \
    F(5, "clanAllianceId", std::string, clanAllianceId)  \
    F(6, "emblemId", int32_t, emblemId)                  \
    F(7, "inWar", ClanChatData, inWar)                   \
    F(8, "members", AmfLongMap<BaseUser>, members)

class Alliancer {
    AMF_RECORD(Alliancer, ALLIANCER_FIELDS)
};
AMF_RECORD_READER(Alliancer, readAlliancer)
