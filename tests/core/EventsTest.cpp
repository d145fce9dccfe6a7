#include "core/EventDispatcher.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "core/Updater.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Recorder : EventListener {
    std::string name;
    std::vector<std::string>* log;
    std::function<void()> action;
    Recorder(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    void onEvent(Evt, EventDispatcher*, const EventParams&) override
    {
        log->push_back(name);
        if (action)
            action();
    }
};

} // namespace

TEST(Events, DeliveryOrderAndChangesDuringDelivery)
{
    std::vector<std::string> log;
    EventDispatcher d;
    Recorder a("A", &log), b("B", &log), c("C", &log), x("D", &log);
    d.addListener(Evt(5), &a);
    d.addListener(Evt(5), &b);
    d.addListener(Evt(5), &c);
    d.dispatchEvent(Evt(6), {});
    EXPECT_TRUE(log.empty());

    b.action = [&] { d.removeListener(Evt(5), &c); d.removeListener(Evt(5), &a); };
    a.action = [&] { d.addListener(Evt(5), &x); };
    d.dispatchEvent(Evt(5), {});
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B"}));

    log.clear();
    a.action = b.action = nullptr;
    d.dispatchEvent(Evt(5), {});
    EXPECT_EQ(log, (std::vector<std::string>{"B", "D"}));
}

TEST(Events, RemovedAndReaddedKeepsItsPlace)
{
    std::vector<std::string> log;
    EventDispatcher d;
    Recorder a("A", &log), b("B", &log), c("C", &log);
    d.addListener(Evt(5), &a);
    d.addListener(Evt(5), &b);
    d.addListener(Evt(5), &c);
    a.action = [&] { d.removeListener(Evt(5), &b); d.addListener(Evt(5), &b); };
    d.dispatchEvent(Evt(5), {});
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "C"}));
}

TEST(Events, DestructionCleansBothSides)
{
    std::vector<std::string> log;
    auto d = std::make_unique<EventDispatcher>();
    Recorder a("A", &log);
    auto c = std::make_unique<Recorder>("C", &log);
    d->addListener(Evt(5), &a);
    d->addListener(Evt(6), &a);
    d->addListener(Evt(5), c.get());
    a.action = [&] { c.reset(); };
    d->dispatchEvent(Evt(5), {});
    EXPECT_EQ(log, (std::vector<std::string>{"A"}));
    EXPECT_EQ(d->listenerCount(), 2u);
    d->removeListener(Evt(5), &a);
    EXPECT_TRUE(d->hasListener(Evt(6), &a));
    EXPECT_EQ(a.subscriptions().size(), 1u);
    d.reset();
    EXPECT_TRUE(a.subscriptions().empty());
}

TEST(Events, QueuedEventsDrainInOrderIncludingNewOnes)
{
    std::vector<std::string> log;
    Model* m = Model::instance();
    EXPECT_EQ(m, Model::instance());
    Recorder x("X", &log), y("Y", &log), z("Z", &log);
    m->addListener(Evt(900), &x);
    m->addListener(Evt(901), &y);
    m->addListener(Evt(902), &z);
    x.action = [&] { m->queueEvent(Evt(902)); };
    EventParams p;
    p["k"] = 1;
    m->queueEvent(Evt(900), p);
    p["k"] = 2;
    m->queueEvent(Evt(901));
    m->dispatchQueuedEvents();
    EXPECT_EQ(log, (std::vector<std::string>{"X", "Y", "Z"}));
    EXPECT_EQ(m->queuedCount(), 0u);
}

TEST(Events, GetAnyValueMatchesTypeExactly)
{
    EventParams p;
    p["i"] = 1;
    p["b"] = true;
    p["f"] = 0.5f;
    EXPECT_FALSE(getAnyValue<bool>(p, "i", false));
    EXPECT_TRUE(getAnyValue<bool>(p, "b", false));
    EXPECT_TRUE(getAnyValue<bool>(p, "missing", true));
    EXPECT_EQ(getAnyValue<double>(p, "f", -1.0), -1.0);
    EXPECT_EQ(getAnyValue<float>(p, "f", -1.0f), 0.5f);
    EXPECT_NE(Updater::instance(), nullptr);
}
