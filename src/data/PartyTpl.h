#pragma once

#include "data/AmfRecord.h"

// A kind of party (static table "partyTpls").
#define PARTY_TPL_FIELDS(F)                           \
    F(0, "id", int32_t, id)                           \
    F(1, "title", std::string, title)                 \
    F(2, "maxUserCnt", int32_t, maxUserCnt)           \
    F(3, "useLevelDiff", bool, useLevelDiff)          \
    F(4, "maxLevelDiff", int32_t, maxLevelDiff)       \
    F(5, "manualMode", bool, manualMode)              \
    F(6, "leadershipPrice", int32_t, leadershipPrice)

class PartyTpl {
    AMF_RECORD(PartyTpl, PARTY_TPL_FIELDS)
};
AMF_RECORD_READER(PartyTpl, readPartyTpl)
