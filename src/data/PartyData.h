#pragma once

#include "data/BaseUser.h"
#include "data/PartyItem.h"

// The party as the server sends it.
#define PARTY_DATA_FIELDS(F)                           \
    F(0, "id", std::string, id)                         \
    F(1, "tplId", int32_t, tplId)                       \
    F(2, "level", int32_t, level)                       \
    F(3, "dropMode", int32_t, dropMode)                 \
    F(4, "instance", bool, instance)                    \
    F(5, "members", AmfLongMap<BaseUser>, members)      \
    F(6, "items", AmfMap<PartyItem>, items)

class PartyData {
    AMF_RECORD(PartyData, PARTY_DATA_FIELDS)
};
AMF_RECORD_READER(PartyData, readPartyData)
