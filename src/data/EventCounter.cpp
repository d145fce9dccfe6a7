#include "data/EventCounter.h"

#include <algorithm>
#include <cmath>

int32_t EventCounter::progressMax() const
{
    double v = maxValue();
    // Not a number, or below 1 once cut: 1. Beyond 32 bits: the largest.
    if (!(v >= 1.0))
        return 1;
    if (v >= 2147483647.0)
        return INT32_MAX;
    return int32_t(v);
}

double EventCounter::balanceShare(double first, double second)
{
    double sum = first + second;
    if (sum == 0.0 || !std::isfinite(sum))
        return 0.5;
    return first / sum;
}

std::vector<const EventCounter*> eventCountersOfEvent(const AmfLongMap<EventCounter>& counters, int32_t eventId)
{
    std::vector<const EventCounter*> out;
    for (const auto& entry : counters) {
        if (entry.second.eventId() == eventId)
            out.push_back(&entry.second);
    }
    std::stable_sort(out.begin(), out.end(), [](const EventCounter* a, const EventCounter* b) {
        double x = a->order(), y = b->order();
        return !std::isnan(x) && (std::isnan(y) || x < y);
    });
    return out;
}
