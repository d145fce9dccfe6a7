#include "network/Dispatcher.h"

#include "core/EventListener.h"
#include "core/Model.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using Vesku::Thread::Dispatcher;

TEST(Dispatcher, MainThreadPostRunsAtOnceEnqueueWaits)
{
    Dispatcher& d = Dispatcher::instance();
    int ran = 0;
    d.post([&] { ++ran; });
    EXPECT_EQ(ran, 1);
    d.enqueue([&] { ran += 10; });
    EXPECT_EQ(ran, 1);
    d.post(std::function<void()>());
    d.runPending();
    EXPECT_EQ(ran, 11);
}

TEST(Dispatcher, OtherThreadPostsRunInOrderAtDrain)
{
    Dispatcher& d = Dispatcher::instance();
    std::vector<int> order;
    std::thread t([&] {
        d.post([&] { order.push_back(1); });
        d.post([&] { order.push_back(2); });
    });
    t.join();
    EXPECT_TRUE(order.empty());
    d.runPending();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(Dispatcher, WorkQueuedDuringDrainWaitsForNextDrain)
{
    Dispatcher& d = Dispatcher::instance();
    int ran = 0;
    d.enqueue([&] { d.enqueue([&] { ++ran; }); });
    d.runPending();
    EXPECT_EQ(ran, 0);
    d.runPending();
    EXPECT_EQ(ran, 1);
}

TEST(Dispatcher, PostEventReachesModelAtNextFlush)
{
    struct L : EventListener {
        int got = -1;
        void onEvent(Evt, EventDispatcher*, const EventParams& p) override { got = getAnyValue<int>(p, "v", 0); }
    } l;
    Model::instance()->addListener(Evt(950), &l);
    EventParams p;
    p["v"] = 7;
    Dispatcher::instance().postEvent(Evt(950), p);
    EXPECT_EQ(l.got, -1);
    Model::instance()->dispatchQueuedEvents();
    EXPECT_EQ(l.got, 7);
}
