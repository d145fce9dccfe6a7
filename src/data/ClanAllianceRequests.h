#pragma once

#include "data/ClanChatData.h"

using ClanChatDataMap = AmfLongMap<ClanChatData>;

// Alliance requests the clan sent ("my") and received ("toMe").
#define CLAN_ALLIANCE_REQUESTS_FIELDS(F)  \
    F(0, "my", ClanChatDataMap, my)        \
    F(1, "toMe", ClanChatDataMap, toMe)

class ClanAllianceRequests {
    AMF_RECORD(ClanAllianceRequests, CLAN_ALLIANCE_REQUESTS_FIELDS)
};
AMF_RECORD_READER(ClanAllianceRequests, readClanAllianceRequests)
