#pragma once

#include "data/AmfLongMap.h"
#include "protocol/EventInfo.h"

// The game events running now, by event id.
class ActiveEvents {
public:
    // Replaces every event. The server's list may be keyed by position, so
    // the events are keyed by their own id, where update finds them.
    void set(const AmfLongMap<EventInfo>& value)
    {
        events.clear();
        for (const auto& entry : value)
            events[entry.second.id()] = entry.second;
    }
    // Stores the one event under its id.
    void update(const EventInfo& info) { events[info.id()] = info; }
    void clear() { events.clear(); }
    bool isActive(int32_t id) const { return events.count(id) != 0; }

    AmfLongMap<EventInfo> events;
    // While set, the player may not attack members of enemy clans.
    bool clanAssaultBlocked = false;
};
