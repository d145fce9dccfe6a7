#pragma once

#include "data/AmfLongMap.h"
#include "protocol/EventInfo.h"

// The game events running now, by event id.
class ActiveEvents {
public:
    // Replaces every event.
    void set(const AmfLongMap<EventInfo>& value) { events = value; }
    // Stores the one event under its id.
    void update(const EventInfo& info) { events[info.id()] = info; }
    void clear() { events.clear(); }
    bool isActive(int32_t id) const { return events.count(id) != 0; }

    AmfLongMap<EventInfo> events;
};
