#pragma once

#include "protocol/BaseEvent.h"

// The server event "raidMemberOnline": a raid member came online.
#define RAID_MEMBER_ONLINE_EVENT_PROPERTIES(P) \
    P(1, "nick", std::string, nick, Nick)

class RaidMemberOnlineEvent : public BaseEvent {
    AMF_EVENT_CLASS(RaidMemberOnlineEvent, ServerEventCode::RaidMemberOnline, RAID_MEMBER_ONLINE_EVENT_PROPERTIES)
};
