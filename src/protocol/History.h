#pragma once

#include "data/ClanChatData.h"

// One war of the clan.
#define HISTORY_FIELDS(F) \
    F(0, "oppClan", ClanChatData, oppClan) \
    F(1, "winner", bool, winner) \
    F(2, "started", double, started) \
    F(3, "finished", double, finished) \
    F(4, "clanWarId", boost::optional<std::string>, clanWarId)

class History {
    AMF_RECORD(History, HISTORY_FIELDS)
};
AMF_RECORD_READER(History, readHistory)
