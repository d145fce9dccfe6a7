#include "resources/ResourceWorker.h"

#include "resources/Operation.h"

#include <algorithm>
#include <iterator>

ResourceWorker::ResourceWorker()
{
    std::unique_lock<std::mutex> lock(mutex_);
    thread_ = std::thread([this] { run(); });
    wakeUp_.wait(lock, [this] { return started_; });
}

ResourceWorker::~ResourceWorker()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wakeUp_.notify_all();
    if (thread_.joinable())
        thread_.join();
    queue_.clear();
    finished_.clear();
}

void ResourceWorker::enqueue(std::shared_ptr<Operation> operation)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(std::move(operation));
    }
    wakeUp_.notify_all();
}

std::vector<std::shared_ptr<Operation>> ResourceWorker::takeFinished() { return takeFinished(MaxPerTake); }

std::vector<std::shared_ptr<Operation>> ResourceWorker::takeFinished(size_t max)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const size_t n = std::min({finished_.size(), MaxPerTake, max});
    std::vector<std::shared_ptr<Operation>> taken(std::make_move_iterator(finished_.begin()),
                                                  std::make_move_iterator(finished_.begin() + std::ptrdiff_t(n)));
    finished_.erase(finished_.begin(), finished_.begin() + std::ptrdiff_t(n));
    return taken;
}

size_t ResourceWorker::finishedCount()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return finished_.size();
}

size_t ResourceWorker::queuedCount()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return queue_.size();
}

void ResourceWorker::run()
{
    std::unique_lock<std::mutex> lock(mutex_);
    started_ = true;
    wakeUp_.notify_all();
    while (true) {
        // Work queued before the thread first waits is not lost: the queue is
        // looked at before every wait.
        wakeUp_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (stop_)
            return;
        while (!queue_.empty()) {
            std::shared_ptr<Operation> operation = std::move(queue_.front());
            queue_.pop_front();
            if (!operation)
                continue;
            lock.unlock();
            operation->execute();
            lock.lock();
            finished_.push_back(std::move(operation));
            if (stop_)
                return;
        }
    }
}
