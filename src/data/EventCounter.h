#pragma once

#include "data/AmfRecord.h"

// A counter an event shows (static table "eventCounters"): "text", "timer",
// "balance" or "progress".
#define EVENT_COUNTER_FIELDS(F)          \
    F(0, "id", int32_t, id)              \
    F(1, "title", std::string, title)    \
    F(2, "eventId", int32_t, eventId)    \
    F(3, "order", double, order)         \
    F(4, "type", std::string, type)      \
    F(5, "maxValue", double, maxValue)   \
    F(6, "attr", std::string, attr)      \
    F(7, "attr2", std::string, attr2)    \
    F(8, "label", std::string, label)    \
    F(9, "label2", std::string, label2)  \
    F(10, "color", HtmlColor, color)     \
    F(11, "color2", HtmlColor, color2)

class EventCounter {
    AMF_RECORD(EventCounter, EVENT_COUNTER_FIELDS)

    // The full value of a "progress" counter: "maxValue" cut to an integer,
    // at least 1.
    int32_t progressMax() const;
    // The share of the first side of a "balance" counter in the sum of both
    // values; one half when the sum is 0.
    static double balanceShare(double first, double second);
};
AMF_RECORD_READER(EventCounter, readEventCounter)

// The counters of one event, ascending by "order"; equal orders keep their
// key order, an order that is not a number comes last.
std::vector<const EventCounter*> eventCountersOfEvent(const AmfLongMap<EventCounter>& counters, int32_t eventId);
