#include "resources/BackgroundTasks.h"

std::shared_ptr<BackgroundTasks> BackgroundTasks::instance()
{
    static const std::shared_ptr<BackgroundTasks> tasks = std::make_shared<BackgroundTasks>();
    return tasks;
}

BackgroundTasks::BackgroundTasks() : worker_([this] { workerLoop(); }) {}

BackgroundTasks::~BackgroundTasks()
{
    {
        std::lock_guard<std::mutex> lock(pendingMutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    space_.notify_all();
    if (worker_.joinable())
        worker_.join();
}

void BackgroundTasks::addTask(const TaskPtr& task)
{
    if (!task)
        return;
    std::unique_lock<std::mutex> lock(pendingMutex_);
    space_.wait(lock, [this] { return stopping_ || pending_.size() < kMaxPending; });
    if (stopping_)
        return;
    pending_.push_back(task);
    lock.unlock();
    wake_.notify_one();
}

void BackgroundTasks::update(float)
{
    TaskPtr task;
    {
        std::lock_guard<std::mutex> lock(finishedMutex_);
        if (finished_.empty())
            return;
        task = std::move(finished_.front());
        finished_.pop_front();
    }
    task->complete();
}

void BackgroundTasks::workerLoop()
{
    for (;;) {
        TaskPtr task;
        {
            std::unique_lock<std::mutex> lock(pendingMutex_);
            wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
            if (stopping_)
                return;
            task = std::move(pending_.front());
            pending_.pop_front();
        }
        space_.notify_one();
        task->run();
        std::lock_guard<std::mutex> lock(finishedMutex_);
        finished_.push_back(std::move(task));
    }
}
