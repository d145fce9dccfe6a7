#include "app/Dispatcher.h"

#include "core/EventListener.h"
#include "core/Model.h"
#include "data/World.h"

#include <memory>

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

TEST(Dispatcher, EachFunctionIsDestroyedRightAfterItRuns)
{
    Dispatcher& d = Dispatcher::instance();
    auto token = std::make_shared<int>(1);
    std::weak_ptr<int> watch = token;
    bool releasedBeforeSecond = false;
    std::thread t([&, token] {
        d.post([token] {});
        d.post([&] { releasedBeforeSecond = watch.expired(); });
    });
    t.join();
    token.reset();
    d.runPending();
    EXPECT_TRUE(releasedBeforeSecond);
}

TEST(Dispatcher, FramePostsAndEnqueuesLandInTheRightFrame)
{
    struct L : EventListener {
        std::vector<int>* order;
        explicit L(std::vector<int>* o) : order(o) {}
        void onEvent(Evt, EventDispatcher*, const EventParams& p) override { order->push_back(getAnyValue<int>(p, "v", 0)); }
    };
    std::vector<int> order;
    L l(&order);
    Model::instance()->addListener(Evt(951), &l);
    Dispatcher& d = Dispatcher::instance();
    // From the network thread: handed to Model by the drain and delivered in
    // the same frame. From the main thread: queued on Model at once, so ahead
    // of what the drain hands over.
    std::thread t([&] {
        EventParams p;
        p["v"] = 1;
        d.postEvent(Evt(951), p);
    });
    t.join();
    d.enqueue([&] {
        order.push_back(2);
        d.enqueue([&] { order.push_back(3); }); // during the drain: next frame
    });
    EventParams p;
    p["v"] = 4;
    d.postEvent(Evt(951), p); // main thread: queued on Model, not delivered inside the call
    EXPECT_TRUE(order.empty());
    World::instance().update(0.f);
    EXPECT_EQ(order, (std::vector<int>{2, 4, 1}));
    World::instance().update(0.f);
    EXPECT_EQ(order, (std::vector<int>{2, 4, 1, 3}));
    l.unsubscribeAll();
}

TEST(Dispatcher, DrainStopsAtItsBudgetAndTheRestRunsFirstNextFrame)
{
    Dispatcher& d = Dispatcher::instance();
    d.runPending();
    const int minimum = int(Dispatcher::MinimumPerDrain);
    // A budget of zero: each drain runs the minimum and stops.
    d.setDrainBudget(std::chrono::microseconds(0));
    std::vector<int> order;
    std::thread t([&] {
        for (int i = 1; i <= minimum + 8; ++i)
            d.post([&order, i] { order.push_back(i); });
    });
    t.join();
    d.runPending();
    ASSERT_EQ(order.size(), size_t(minimum));
    EXPECT_EQ(order.back(), minimum);
    EXPECT_EQ(d.carriedCount(), 8u);
    // Work queued after the carried functions runs after them.
    d.enqueue([&] { order.push_back(0); });
    d.runPending();
    ASSERT_EQ(order.size(), size_t(minimum + 9));
    for (int i = 0; i < minimum + 8; ++i)
        EXPECT_EQ(order[size_t(i)], i + 1);
    EXPECT_EQ(order.back(), 0);
    EXPECT_EQ(d.carriedCount(), 0u);

    // A budget of two milliseconds: slow functions spread over drains.
    d.setDrainBudget(std::chrono::microseconds(2000));
    int slow = 0;
    for (int i = 0; i < minimum + 8; ++i)
        d.enqueue([&] {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            ++slow;
        });
    d.runPending();
    EXPECT_EQ(slow, minimum);
    while (d.carriedCount() > 0)
        d.runPending();
    EXPECT_EQ(slow, minimum + 8);
    d.setDrainBudget(Dispatcher::DefaultDrainBudget);
}
