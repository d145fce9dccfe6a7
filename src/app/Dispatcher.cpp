#include "app/Dispatcher.h"

#include "core/Model.h"
#include "app/Logger.h"

#include <exception>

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
    if (!pending_.load() && carried_.empty())
        return;
    pending_.store(false);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // What an earlier drain left was posted before anything queued now.
        if (carried_.empty())
            carried_.swap(queue_);
        else {
            for (auto& fn : queue_)
                carried_.push_back(std::move(fn));
            queue_.clear();
        }
    }
    const auto deadline = std::chrono::steady_clock::now() + budget_;
    size_t ran = 0;
    while (!carried_.empty()) {
        {
            std::function<void()> fn = std::move(carried_.front());
            carried_.pop_front();
            // One failing hand-off must not take the rest of the batch with it.
            try {
                fn();
            } catch (const std::exception& e) {
                Vesku::Log::write(1, "Dispatcher", std::string("A main-thread task failed: ") +
                                                       std::string(e.what()).substr(0, 256));
            } catch (...) {
                Vesku::Log::write(1, "Dispatcher", "A main-thread task failed");
            }
        }
        if (++ran >= MinimumPerDrain && std::chrono::steady_clock::now() >= deadline)
            break;
    }
}

} // namespace Thread
} // namespace Vesku
