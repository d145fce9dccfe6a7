#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class Operation;

// The resource manager's file thread: runs queued operations one at a time in
// queue order; the main thread takes the finished ones back, at most
// MaxPerTake at a time, and notifies them itself.
class ResourceWorker {
public:
    static constexpr size_t MaxPerTake = 100;

    // Returns once the thread waits for work.
    ResourceWorker();
    // Stops the thread after the operation it runs; queued and finished
    // operations are dropped without being run or notified.
    ~ResourceWorker();

    ResourceWorker(const ResourceWorker&) = delete;
    ResourceWorker& operator=(const ResourceWorker&) = delete;

    void enqueue(std::shared_ptr<Operation> operation);
    std::vector<std::shared_ptr<Operation>> takeFinished();
    // The first min(max, MaxPerTake) finished operations, in order.
    std::vector<std::shared_ptr<Operation>> takeFinished(size_t max);
    size_t queuedCount();
    // Operations that have run and wait to be taken.
    size_t finishedCount();

private:
    void run();

    std::deque<std::shared_ptr<Operation>> queue_;
    std::vector<std::shared_ptr<Operation>> finished_;
    std::mutex mutex_;
    std::condition_variable wakeUp_;
    bool stop_ = false;
    bool started_ = false;
    std::thread thread_;
};
