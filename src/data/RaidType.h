#pragma once

#include "data/BaseUser.h"

// The player's raid as the player information carries it: its id (text) and
// its members.
#define RAID_TYPE_PROPERTIES(P) \
    P(0, "id", std::string, id, Id)

class RaidType {
    AMF_PROPERTIES(RaidType, RAID_TYPE_PROPERTIES)

    static RaidType fromAmf(const core::Amf& source)
    {
        RaidType r;
        r.readProperties(source);
        r.members = readAmfLongMap<BaseUser>(source["members"]);
        return r;
    }

    AmfLongMap<BaseUser> members;
};

inline RaidType readRaidType(const core::Amf& source) { return RaidType::fromAmf(source); }
