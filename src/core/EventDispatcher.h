#pragma once

#include "core/EventParams.h"
#include "core/Evt.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

class EventListener;

// A publisher. Listeners of a code are called in subscription order; a
// listener removed during a delivery before its turn is not called, and one
// added during it waits for the next event.
class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) : EventDispatcher() {}
    EventDispatcher& operator=(const EventDispatcher&) { return *this; }
    virtual ~EventDispatcher();

    virtual void dispatchEvent(Evt code, const EventParams& params);

    void addListener(Evt code, EventListener* listener);
    void removeListener(Evt code, EventListener* listener);
    bool hasListener(Evt code, const EventListener* listener) const;
    // Number of (code, listener) pairs.
    size_t listenerCount() const { return count_; }

private:
    friend class EventListener;
    void removeAllOf(EventListener* listener);

    // Per code, the listeners in subscription order.
    std::unordered_map<int32_t, std::vector<EventListener*>> byCode_;
    size_t count_ = 0;
};
