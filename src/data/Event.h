#pragma once

#include "data/AmfRecord.h"

// A world event of the events pad and the world map (static table "events").
#define EVENT_PROPERTIES(P)                                               \
    P(0, "description", std::string, description, Description)            \
    P(1, "freeAssaults", bool, freeAssaults, FreeAssaults)                \
    P(2, "id", int32_t, id, Id)                                           \
    P(3, "infoUrl", std::string, infoUrl, InfoUrl)                        \
    P(4, "maxLevel", int32_t, maxLevel, MaxLevel)                         \
    P(5, "minLevel", int32_t, minLevel, MinLevel)                         \
    P(6, "title", std::string, title, Title)                              \
    P(7, "eventGroupId", int32_t, eventGroupId, EventGroupId)             \
    P(8, "areas", AmfLongMap<int32_t>, areas, Areas)                      \
    P(9, "calendarAreas", AmfLongMap<int32_t>, calendarAreas, CalendarAreas)

class Event {
    AMF_PROPERTY_CLASS(Event, EVENT_PROPERTIES)
};

inline Event readEvent(const core::Amf& source) { return Event::fromAmf(source); }
