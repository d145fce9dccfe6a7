#pragma once

#include "protocol/BaseEvent.h"

// The server event "raidMemberRemoved": a member left the raid.
#define RAID_MEMBER_REMOVED_EVENT_PROPERTIES(P) \
    P(1, "nick", std::string, nick, Nick)

class RaidMemberRemovedEvent : public BaseEvent {
    AMF_EVENT_CLASS(RaidMemberRemovedEvent, ServerEventCode::RaidMemberRemoved, RAID_MEMBER_REMOVED_EVENT_PROPERTIES)
};
