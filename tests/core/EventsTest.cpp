#include "core/EventDispatcher.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "core/Updater.h"

#include "core/EventTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using eventtest::Recorder;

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

// The same rules for short lists and for lists longer than the few
// listeners a delivery keeps on the stack: removed before their turn are not
// called, added during a delivery wait for the next event.
TEST(Events, ChangesDuringDeliveryForShortAndLongLists)
{
    for (const size_t count : {size_t(3), size_t(8), size_t(9), size_t(24)}) {
        SCOPED_TRACE(count);
        std::vector<std::string> log;
        EventDispatcher d;
        std::vector<std::unique_ptr<Recorder>> listeners;
        for (size_t n = 0; n < count; ++n) {
            listeners.push_back(std::make_unique<Recorder>(std::to_string(n), &log));
            d.addListener(Evt(5), listeners.back().get());
        }
        Recorder late("late", &log);
        // The second removes the last and the one before itself (already
        // called), adds one, and destroys the third-from-last.
        listeners[1]->action = [&] {
            d.removeListener(Evt(5), listeners[count - 1].get());
            d.removeListener(Evt(5), listeners[0].get());
            d.addListener(Evt(5), &late);
            if (count > 3)
                listeners[count - 3].reset();
        };
        d.dispatchEvent(Evt(5), {});
        std::vector<std::string> expected;
        for (size_t n = 0; n + 1 < count; ++n) {
            if (count > 3 && n == count - 3)
                continue;
            expected.push_back(std::to_string(n));
        }
        EXPECT_EQ(log, expected);

        log.clear();
        listeners[1]->action = nullptr;
        d.dispatchEvent(Evt(5), {});
        expected.erase(expected.begin());
        expected.push_back("late");
        EXPECT_EQ(log, expected);
    }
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
    m->queueEvent(Evt(901));
    p["k"] = 2; // the queue holds its own copy
    int seen = 0;
    struct Reader : EventListener {
        int* seen;
        explicit Reader(int* s) : seen(s) {}
        void onEvent(Evt, EventDispatcher*, const EventParams& params) override { *seen = getAnyValue<int>(params, "k", -1); }
    } reader(&seen);
    m->addListener(Evt(900), &reader);
    m->dispatchQueuedEvents();
    EXPECT_EQ(log, (std::vector<std::string>{"X", "Y", "Z"}));
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(m->queuedCount(), 0u);
    m->removeListener(Evt(900), &x);
    m->removeListener(Evt(900), &reader);
    m->removeListener(Evt(901), &y);
    m->removeListener(Evt(902), &z);
}

TEST(Events, QueuedParametersTakenOverArriveWhole)
{
    Model* m = Model::instance();
    std::vector<std::string> texts;
    struct TextReader : EventListener {
        std::vector<std::string>* texts;
        explicit TextReader(std::vector<std::string>* t) : texts(t) {}
        void onEvent(Evt, EventDispatcher*, const EventParams& params) override
        {
            texts->push_back(getAnyValue<std::string>(params, "text", "?") +
                             std::to_string(getAnyValue<int>(params, "n", -1)));
        }
    } reader(&texts);
    m->addListener(Evt(903), &reader);
    EventParams first;
    first["text"] = std::string("a long text that does not fit in place");
    first["n"] = 1;
    m->queueEvent(Evt(903), std::move(first));
    EventParams second;
    second["n"] = 2;
    m->queueEvent(Evt(903), second);
    second["n"] = 3;
    m->dispatchQueuedEvents();
    EXPECT_EQ(texts, (std::vector<std::string>{"a long text that does not fit in place1", "?2"}));
    m->removeListener(Evt(903), &reader);
}

TEST(Events, DuplicateSubscriptionAndSelfDestruction)
{
    std::vector<std::string> log;
    EventDispatcher d;
    auto a = std::make_unique<Recorder>("A", &log);
    Recorder b("B", &log);
    d.addListener(Evt(5), a.get());
    d.addListener(Evt(5), a.get());
    d.addListener(Evt(5), &b);
    EXPECT_EQ(d.listenerCount(), 2u);
    EXPECT_EQ(a->subscriptions().size(), 1u);
    // A listener may destroy itself from its own onEvent; the rest still run.
    a->action = [&] { a.reset(); };
    d.dispatchEvent(Evt(5), {});
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(d.listenerCount(), 1u);
    // One removal undoes the doubled subscription completely.
    d.addListener(Evt(5), &b);
    d.removeListener(Evt(5), &b);
    d.removeListener(Evt(5), &b); // not subscribed: nothing happens
    b.unsubscribeAll();
    EXPECT_EQ(d.listenerCount(), 0u);
    EXPECT_TRUE(b.subscriptions().empty());
    log.clear();
    d.dispatchEvent(Evt(5), {});
    EXPECT_TRUE(log.empty());
    // It may subscribe again after unsubscribeAll.
    d.addListener(Evt(7), &b);
    d.dispatchEvent(Evt(7), {});
    EXPECT_EQ(log, (std::vector<std::string>{"B"}));
}

TEST(Events, NestedDrainDeliversEachQueuedEventOnce)
{
    std::vector<std::string> log;
    Model* m = Model::instance();
    Recorder insert("12", &log), copy("13", &log);
    m->addListener(Evt::InsertText, &insert);
    m->addListener(Evt::CopyText, &copy);
    // A listener running a nested drain (a modal loop) takes the rest of the
    // queue; the outer drain must not deliver anything twice.
    insert.action = [&] { m->dispatchQueuedEvents(); };
    m->queueEvent(Evt::InsertText);
    m->queueEvent(Evt::CopyText);
    m->dispatchQueuedEvents();
    EXPECT_EQ(log, (std::vector<std::string>{"12", "13"}));
    EXPECT_EQ(m->queuedCount(), 0u);
    m->removeListener(Evt::InsertText, &insert);
    m->removeListener(Evt::CopyText, &copy);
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
