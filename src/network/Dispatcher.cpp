#include "network/Dispatcher.h"

#include "core/Model.h"

namespace Vesku {
namespace Thread {

Dispatcher& Dispatcher::instance()
{
    static Dispatcher dispatcher;
    return dispatcher;
}

Dispatcher::Dispatcher() : mainThread_(std::this_thread::get_id()) {}

void Dispatcher::append(const std::function<void()>& fn)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(fn);
    }
    bool expected = false;
    pending_.compare_exchange_strong(expected, true);
}

void Dispatcher::post(const std::function<void()>& fn)
{
    if (!fn)
        return;
    if (isMainThread()) {
        fn();
        return;
    }
    append(fn);
}

void Dispatcher::enqueue(const std::function<void()>& fn)
{
    if (!fn)
        return;
    append(fn);
}

void Dispatcher::postEvent(Evt code, const EventParams& params)
{
    post([code, params]() { Model::instance()->queueEvent(code, params); });
}

void Dispatcher::runPending()
{
    if (!pending_.load())
        return;
    pending_.store(false);
    std::deque<std::function<void()>> local;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        local.swap(queue_);
    }
    while (!local.empty()) {
        {
            std::function<void()> fn = std::move(local.front());
            local.pop_front();
            fn();
        }
    }
}

} // namespace Thread
} // namespace Vesku
