#include "resources/Operation.h"
#include "resources/ResourceWorker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

struct Log {
    std::mutex mutex;
    std::vector<int> executed;
    std::vector<int> notified;
    std::atomic<int> count{0};
};

struct NumberedOperation : Operation {
    NumberedOperation(Log& log, int n) : log(log), n(n) {}
    void execute() override
    {
        {
            std::lock_guard<std::mutex> lock(log.mutex);
            log.executed.push_back(n);
        }
        ++log.count;
    }
    void notifyDelegate() override { log.notified.push_back(n); }
    Log& log;
    int n;
};

// Holds the worker thread until released.
struct Gate : Operation {
    void execute() override
    {
        std::unique_lock<std::mutex> lock(mutex);
        entered = true;
        cv.notify_all();
        cv.wait(lock, [this] { return open; });
    }
    void notifyDelegate() override {}
    void release()
    {
        std::lock_guard<std::mutex> lock(mutex);
        open = true;
        cv.notify_all();
    }
    void waitEntered()
    {
        std::unique_lock<std::mutex> lock(mutex);
        cv.wait(lock, [this] { return entered; });
    }
    std::mutex mutex;
    std::condition_variable cv;
    bool entered = false;
    bool open = false;
};

void waitFor(const std::function<bool()>& done)
{
    while (!done())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

} // namespace

TEST(ResourceWorker, RunsInQueueOrderAndHandsBackAHundredPerTake)
{
    Log log;
    ResourceWorker worker;
    // Queued right after construction: the thread already waits.
    for (int i = 0; i < 250; ++i)
        worker.enqueue(std::make_shared<NumberedOperation>(log, i));
    waitFor([&] { return log.count.load() == 250; });
    std::vector<size_t> perFrame;
    for (int frame = 0; frame < 4; ++frame) {
        auto taken = worker.takeFinished();
        perFrame.push_back(taken.size());
        for (auto& op : taken)
            op->notifyDelegate();
    }
    EXPECT_EQ(perFrame, (std::vector<size_t>{100, 100, 50, 0}));
    std::vector<int> expected(250);
    for (int i = 0; i < 250; ++i)
        expected[size_t(i)] = i;
    EXPECT_EQ(log.executed, expected);
    EXPECT_EQ(log.notified, expected);
}

TEST(ResourceWorker, StoppingDropsQueuedWorkAfterTheRunningOperation)
{
    Log log;
    auto gate = std::make_shared<Gate>();
    std::weak_ptr<Gate> weakGate = gate;
    auto worker = std::make_unique<ResourceWorker>();
    worker->enqueue(gate);
    gate->waitEntered();
    for (int i = 0; i < 5; ++i)
        worker->enqueue(std::make_shared<NumberedOperation>(log, i));
    std::thread releaser([gate] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        gate->release();
    });
    gate.reset();
    // Waits for the running operation, then drops everything.
    worker.reset();
    releaser.join();
    EXPECT_EQ(log.count.load(), 0);
    // The finished gate was dropped with the worker, not handed back.
    EXPECT_TRUE(weakGate.expired());
}
