#include "core/EventDispatcher.h"

#include "core/EventListener.h"

#include <algorithm>
#include <memory>

EventDispatcher::~EventDispatcher()
{
    for (auto& entry : byCode_)
        for (EventListener* l : entry.second) {
            auto& subs = l->subscriptions_;
            subs.erase(std::remove_if(subs.begin(), subs.end(),
                                      [this](const auto& p) { return p.second == this; }),
                       subs.end());
        }
}

void EventDispatcher::addListener(Evt code, EventListener* listener)
{
    if (!listener)
        return;
    auto& list = byCode_[int32_t(code)];
    if (std::find(list.begin(), list.end(), listener) != list.end())
        return;
    list.push_back(listener);
    ++count_;
    auto& subs = listener->subscriptions_;
    const std::pair<Evt, EventDispatcher*> mine(code, this);
    if (std::find(subs.begin(), subs.end(), mine) == subs.end())
        subs.push_back(mine);
}

void EventDispatcher::removeListener(Evt code, EventListener* listener)
{
    auto it = byCode_.find(int32_t(code));
    if (it == byCode_.end())
        return;
    auto& list = it->second;
    auto pos = std::find(list.begin(), list.end(), listener);
    if (pos == list.end())
        return;
    auto& subs = listener->subscriptions_;
    const std::pair<Evt, EventDispatcher*> mine(code, this);
    subs.erase(std::remove(subs.begin(), subs.end(), mine), subs.end());
    list.erase(pos);
    --count_;
    if (list.empty())
        byCode_.erase(it);
}

bool EventDispatcher::hasListener(Evt code, const EventListener* listener) const
{
    auto it = byCode_.find(int32_t(code));
    return it != byCode_.end() &&
           std::find(it->second.begin(), it->second.end(), listener) != it->second.end();
}

void EventDispatcher::removeAllOf(EventListener* listener)
{
    for (auto it = byCode_.begin(); it != byCode_.end();) {
        auto& list = it->second;
        auto pos = std::find(list.begin(), list.end(), listener);
        if (pos != list.end()) {
            list.erase(pos);
            --count_;
        }
        if (list.empty())
            it = byCode_.erase(it);
        else
            ++it;
    }
}

void EventDispatcher::dispatchEvent(Evt code, const EventParams& params)
{
    if (count_ == 0)
        return;
    auto it = byCode_.find(int32_t(code));
    if (it == byCode_.end())
        return;
    if (it->second.size() == 1) {
        // The common case: nobody else can be skipped or added before the call.
        EventListener* only = it->second.front();
        only->onEvent(code, this, params);
        return;
    }
    // The listeners at the start of the delivery. Most codes have a few, so
    // they are taken onto the stack; a long list goes to the heap.
    constexpr size_t localCapacity = 8;
    EventListener* local[localCapacity];
    std::unique_ptr<EventListener*[]> onHeap;
    const size_t total = it->second.size();
    EventListener** snapshot = local;
    if (total > localCapacity) {
        onHeap.reset(new EventListener*[total]);
        snapshot = onHeap.get();
    }
    std::copy(it->second.begin(), it->second.end(), snapshot);
    size_t hint = 0;
    for (size_t n = 0; n < total; ++n) {
        EventListener* l = snapshot[n];
        // Still subscribed? The list only loses entries before the current
        // one or gains them at its end while we walk, so searching from the
        // last position first keeps a large delivery linear.
        auto cur = byCode_.find(int32_t(code));
        if (cur == byCode_.end())
            break;
        const auto& list = cur->second;
        bool found = false;
        if (hint < list.size()) {
            auto pos = std::find(list.begin() + std::ptrdiff_t(hint), list.end(), l);
            if (pos != list.end()) {
                found = true;
                hint = size_t(pos - list.begin()) + 1;
            }
        }
        if (!found) {
            auto pos = std::find(list.begin(), list.end(), l);
            if (pos != list.end()) {
                found = true;
                hint = size_t(pos - list.begin()) + 1;
            }
        }
        if (found)
            l->onEvent(code, this, params);
    }
}
