#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

// Runs small CPU-bound jobs (property-list parsing, CCZ inflating) one at a
// time on a thread of its own, in submission order; the main thread takes
// back at most one finished job per frame and lets it announce its result.
class BackgroundTasks {
public:
    class RunnableTask {
    public:
        virtual ~RunnableTask() = default;
        // On the worker thread, no lock held: touches only the job's own
        // fields and its immutable input.
        virtual void run() = 0;
        // On the main thread: delivers the result.
        virtual void complete() = 0;
    };
    using TaskPtr = std::shared_ptr<RunnableTask>;

    // Jobs waiting to run at once; a submitter beyond it waits for the worker
    // to take one (the worker never waits for the main thread, so this cannot
    // deadlock a main thread that both submits and delivers).
    static constexpr size_t kMaxPending = 256;

    // The process-wide object, created (with its thread) on first use.
    static std::shared_ptr<BackgroundTasks> instance();

    BackgroundTasks();
    // Wakes and joins the worker (a running job is finished first) and drops
    // the jobs still waiting or undelivered.
    virtual ~BackgroundTasks();
    BackgroundTasks(const BackgroundTasks&) = delete;
    BackgroundTasks& operator=(const BackgroundTasks&) = delete;

    // Any thread. Ignored for a null job or once the object is stopping.
    void addTask(const TaskPtr& task);
    // Main thread, once per frame: completes at most one finished job.
    virtual void update(float dt);

private:
    void workerLoop();

    std::deque<TaskPtr> pending_;
    std::deque<TaskPtr> finished_;
    std::mutex pendingMutex_;
    std::mutex finishedMutex_;
    std::condition_variable wake_;
    std::condition_variable space_;
    bool stopping_ = false;
    std::thread worker_;
};
