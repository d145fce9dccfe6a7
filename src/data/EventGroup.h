#pragma once

#include "data/AmfRecord.h"

// A group of world events (static table "eventGroups").
#define EVENT_GROUP_PROPERTIES(P)                    \
    P(0, "id", int32_t, id, Id)                       \
    P(1, "infoUrl", std::string, infoUrl, InfoUrl)    \
    P(2, "maxLevel", int32_t, maxLevel, MaxLevel)     \
    P(3, "minLevel", int32_t, minLevel, MinLevel)     \
    P(4, "title", std::string, title, Title)

class EventGroup {
    AMF_PROPERTY_CLASS(EventGroup, EVENT_GROUP_PROPERTIES)
};

inline EventGroup readEventGroup(const core::Amf& source) { return EventGroup::fromAmf(source); }
