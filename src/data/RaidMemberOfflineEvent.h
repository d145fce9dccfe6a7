#pragma once

#include "protocol/BaseEvent.h"

// The server event "raidMemberOffline": a raid member went offline.
#define RAID_MEMBER_OFFLINE_EVENT_PROPERTIES(P) \
    P(1, "nick", std::string, nick, Nick)

class RaidMemberOfflineEvent : public BaseEvent {
    AMF_EVENT_CLASS(RaidMemberOfflineEvent, ServerEventCode::RaidMemberOffline, RAID_MEMBER_OFFLINE_EVENT_PROPERTIES)
};
