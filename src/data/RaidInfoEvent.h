#pragma once

#include "data/BaseUser.h"
#include "protocol/BaseEvent.h"

// The server event "raidInfo": the raid's id (text) and its members.
#define RAID_INFO_EVENT_PROPERTIES(P) \
    P(1, "id", std::string, id, Id)                          \
    P(2, "members", AmfLongMap<BaseUser>, members, Members)

class RaidInfoEvent : public BaseEvent {
    AMF_EVENT_CLASS(RaidInfoEvent, ServerEventCode::RaidInfo, RAID_INFO_EVENT_PROPERTIES)
};
