#pragma once

#include "core/EventParams.h"
#include "core/Evt.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Vesku {
namespace Thread {

// The one road from other threads into the main thread. World's frame drains
// it first thing; a post made on the main thread runs at once.
class Dispatcher {
public:
    // The first call records the calling thread as the main thread.
    static Dispatcher& instance();

    void post(const std::function<void()>& fn);
    // Always queues, even on the main thread: the function runs at the next
    // drain, never inside the call.
    void enqueue(const std::function<void()>& fn);
    // Queues the event on Model from the main thread; listeners receive it at
    // Model's next flush, never inside this call.
    void postEvent(Evt code, const EventParams& params);
    // The drain: main thread only, once per frame. Runs queued functions in
    // order; past the first MinimumPerDrain it stops once the frame's budget
    // is spent, and what is left runs first at the next drain, so a flood
    // from the network thread spreads over frames instead of stalling one
    // while ordinary traffic still runs whole in the frame that drains it.
    void runPending();

    static constexpr size_t MinimumPerDrain = 32;
    // The time one drain may take before it stops (main thread).
    static constexpr std::chrono::microseconds DefaultDrainBudget{8000};
    void setDrainBudget(std::chrono::microseconds budget) { budget_ = budget; }
    std::chrono::microseconds drainBudget() const { return budget_; }
    // Functions left over by an earlier drain (main thread).
    size_t carriedCount() const { return carried_.size(); }

    bool isMainThread() const { return std::this_thread::get_id() == mainThread_; }

    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;

private:
    Dispatcher();
    void append(const std::function<void()>& fn);

    std::mutex mutex_;
    std::atomic<bool> pending_{false};
    std::deque<std::function<void()>> queue_;
    // Taken from the queue but not yet run; main thread only.
    std::deque<std::function<void()>> carried_;
    std::chrono::microseconds budget_ = DefaultDrainBudget;
    std::thread::id mainThread_;
};

} // namespace Thread
} // namespace Vesku
