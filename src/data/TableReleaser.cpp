#include "data/TableReleaser.h"

TableReleaser& TableReleaser::instance()
{
    // Never destroyed: a table replaced while the program ends still finds
    // its thread.
    static TableReleaser* releaser = new TableReleaser();
    return *releaser;
}

TableReleaser::TableReleaser() : thread_([this] { run(); }) {}

void TableReleaser::release(std::shared_ptr<void> object)
{
    if (!object)
        return;
    std::unique_lock<std::mutex> lock(mutex_);
    space_.wait(lock, [this] { return pending_.size() < MaxPending; });
    pending_.push_back(std::move(object));
    lock.unlock();
    wake_.notify_one();
}

void TableReleaser::drain()
{
    std::unique_lock<std::mutex> lock(mutex_);
    space_.wait(lock, [this] { return pending_.empty() && busy_ == 0; });
}

size_t TableReleaser::releasedCount()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return released_;
}

void TableReleaser::run()
{
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return !pending_.empty(); });
        std::shared_ptr<void> object = std::move(pending_.front());
        pending_.pop_front();
        ++busy_;
        lock.unlock();
        object.reset();
        lock.lock();
        --busy_;
        ++released_;
        space_.notify_all();
    }
}
