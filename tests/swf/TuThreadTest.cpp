#include "swf/tu_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "swf/script/smart_ptr.h"

namespace tu_thread_test {

using gameswf::smart_ptr;
using gameswf::tu_thread;

void countRun(void* counter)
{
    ++*static_cast<std::atomic<int>*>(counter);
}

TEST(TuThread, RunsItsEntryOnceAndJoinsOnceOrWhenDropped)
{
    std::atomic<int> runs{0};
    {
        smart_ptr<tu_thread> t(new tu_thread(&countRun, &runs));
        t->join();
        EXPECT_EQ(runs.load(), 1);
        t->join();
        EXPECT_FALSE(t->is_current());
    }
    {
        // Dropped without a join: the destructor waits for the entry.
        smart_ptr<tu_thread> t(new tu_thread(&countRun, &runs));
    }
    EXPECT_EQ(runs.load(), 2);
}

// The thread holds the last reference to itself and drops it at its end.
struct SelfDrop {
    tu_thread* thread = nullptr;
    std::mutex mutex;
    std::condition_variable changed;
    bool started = false;
    bool done = false;
};

void dropSelf(void* arg)
{
    auto* s = static_cast<SelfDrop*>(arg);
    std::unique_lock<std::mutex> lock(s->mutex);
    s->changed.wait(lock, [&] { return s->started; });
    EXPECT_TRUE(s->thread->is_current());
    s->thread->join();
    s->thread->drop_ref();
    s->done = true;
    s->changed.notify_all();
}

TEST(TuThread, DroppedOnItsOwnThreadLetsGoWithoutWaitingForItself)
{
    SelfDrop s;
    s.thread = new tu_thread(&dropSelf, &s);
    s.thread->add_ref();
    std::unique_lock<std::mutex> lock(s.mutex);
    s.started = true;
    s.changed.notify_all();
    s.changed.wait(lock, [&] { return s.done; });
    EXPECT_TRUE(s.done);
}

} // namespace tu_thread_test
