#pragma once

#include "core/EventParams.h"
#include "core/Evt.h"

#include <atomic>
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
    // The drain: main thread only, once per frame.
    void runPending();

    bool isMainThread() const { return std::this_thread::get_id() == mainThread_; }

    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;

private:
    Dispatcher();
    void append(const std::function<void()>& fn);

    std::mutex mutex_;
    std::atomic<bool> pending_{false};
    std::deque<std::function<void()>> queue_;
    std::thread::id mainThread_;
};

} // namespace Thread
} // namespace Vesku
