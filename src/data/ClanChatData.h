#pragma once

#include "data/AmfRecord.h"

// A short description of a clan.
#define CLAN_CHAT_DATA_FIELDS(F)                       \
    F(0, "id", int32_t, id)                             \
    F(1, "title", std::string, title)                   \
    F(2, "level", int32_t, level)                       \
    F(3, "kind", int32_t, kind)                         \
    F(4, "icon", std::string, icon)                     \
    F(5, "clanAllianceId", std::string, clanAllianceId) \
    F(6, "emblemId", int32_t, emblemId)

class ClanChatData {
    AMF_RECORD(ClanChatData, CLAN_CHAT_DATA_FIELDS)
};
AMF_RECORD_READER(ClanChatData, readClanChatData)
