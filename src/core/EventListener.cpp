#include "core/EventListener.h"

#include "core/EventDispatcher.h"

EventListener::~EventListener() { unsubscribeAll(); }

void EventListener::unsubscribeAll()
{
    // Take the list first: removeAllOf must not walk it while we do.
    auto subs = std::move(subscriptions_);
    subscriptions_.clear();
    EventDispatcher* last = nullptr;
    for (const auto& p : subs) {
        if (p.second == last)
            continue;
        last = p.second;
        p.second->removeAllOf(this);
    }
}
