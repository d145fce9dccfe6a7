#pragma once

#include "data/AmfRecord.h"

// The party and raid limits (static table "partySettings", one record).
#define PARTY_SETTINGS_FIELDS(F)                        \
    F(0, "minLevel", int32_t, minLevel)                 \
    F(1, "maxUserCnt", int32_t, maxUserCnt)             \
    F(2, "maxLevelDiff", int32_t, maxLevelDiff)         \
    F(3, "maxRaidUserCnt", int32_t, maxRaidUserCnt)     \
    F(4, "maxMentorsCnt", int32_t, maxMentorsCnt)       \
    F(5, "mentorsTicketTTL", double, mentorsTicketTTL)

class PartySettings {
    AMF_RECORD(PartySettings, PARTY_SETTINGS_FIELDS)
};
AMF_RECORD_READER(PartySettings, readPartySettings)
