#pragma once

#include "data/AmfRecord.h"

// A loot distribution mode of a party (static table "partyDropModes"); it has
// no id field, and its mode number is "dropMode", not the key.
#define PARTY_DROP_MODE_FIELDS(F)                 \
    F(0, "dropMode", int32_t, dropMode)           \
    F(1, "description", std::string, description) \
    F(2, "title", std::string, title)

class PartyDropMode {
    AMF_RECORD(PartyDropMode, PARTY_DROP_MODE_FIELDS)
};
AMF_RECORD_READER(PartyDropMode, readPartyDropMode)
