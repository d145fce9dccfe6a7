#pragma once

#include "protocol/BaseEvent.h"

// The server event "raidLeaderChanged": the raid's new leader.
#define RAID_LEADER_CHANGED_EVENT_PROPERTIES(P) \
    P(1, "nick", std::string, nick, Nick)

class RaidLeaderChangedEvent : public BaseEvent {
    AMF_EVENT_CLASS(RaidLeaderChangedEvent, ServerEventCode::RaidLeaderChanged, RAID_LEADER_CHANGED_EVENT_PROPERTIES)
};
