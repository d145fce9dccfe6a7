#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

// Frees replaced static tables on a thread of its own, so that dropping a
// table of tens of thousands of records never costs the main thread a frame.
// The queue is bounded: a caller beyond it waits for the thread to take one.
// The object lives until the process ends.
class TableReleaser {
public:
    static constexpr size_t MaxPending = 64;

    static TableReleaser& instance();

    // Any thread: hands the object over; its last reference is dropped on
    // the releasing thread. A null object is ignored.
    void release(std::shared_ptr<void> object);
    // Returns once everything handed over so far has been freed.
    void drain();
    // How many objects were freed in all.
    size_t releasedCount();

    // Hands a table over by moving it into a holder: a move of a map or a
    // record, not a copy.
    template <class T>
    void releaseValue(T&& value)
    {
        release(std::make_shared<typename std::decay<T>::type>(std::move(value)));
    }

    TableReleaser(const TableReleaser&) = delete;
    TableReleaser& operator=(const TableReleaser&) = delete;

private:
    TableReleaser();
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable space_;
    std::deque<std::shared_ptr<void>> pending_;
    size_t busy_ = 0;
    size_t released_ = 0;
    std::thread thread_;
};
