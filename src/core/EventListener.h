#pragma once

#include "core/EventParams.h"
#include "core/Evt.h"

#include <utility>
#include <vector>

class EventDispatcher;

// A subscriber. It keeps the mirror of its subscriptions so that either side's
// destruction removes the pairs on both sides.
class EventListener {
public:
    EventListener() = default;
    EventListener(const EventListener&) : EventListener() {}
    EventListener& operator=(const EventListener&) { return *this; }
    virtual ~EventListener();

    virtual void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) = 0;

    // Leaves every dispatcher; the listener may subscribe again later.
    void unsubscribeAll();

    // (code, dispatcher) pairs in order of subscription.
    const std::vector<std::pair<Evt, EventDispatcher*>>& subscriptions() const { return subscriptions_; }

private:
    friend class EventDispatcher;
    std::vector<std::pair<Evt, EventDispatcher*>> subscriptions_;
};
