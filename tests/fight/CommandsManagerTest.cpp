#include "fight/CommandsManager.h"
#include "fight/CommandsQueue.h"

#include "CommandTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace commands_manager_test {

using fighttest::probe;
using fighttest::Probe;
using Journal = std::vector<std::string>;

std::vector<BaseCmdPtr> queued(const CommandsManager& m, const std::string& name)
{
    auto it = m.getQueues().find(name);
    if (it == m.getQueues().end())
        return {};
    return {it->second->getCommands().begin(), it->second->getCommands().end()};
}

BaseCmdPtr current(const CommandsManager& m, const std::string& name)
{
    auto it = m.getQueues().find(name);
    return it == m.getQueues().end() ? BaseCmdPtr() : it->second->getCurrent();
}

TEST(CommandsManager, SyncCommandsStartDuringTheirOwnAdd)
{
    CommandsManager m;
    Journal j;
    for (const char* n : {"A", "B", "C"}) {
        m.addCommand(probe(n, &j));
        EXPECT_EQ(j.back(), std::string("start ") + n);
    }
    EXPECT_EQ(j, (Journal{"start A", "start B", "start C"}));
    EXPECT_FALSE(current(m, "main"));
    EXPECT_TRUE(queued(m, "main").empty());
    EXPECT_EQ(m.getCommands().size(), 3u);
}

TEST(CommandsManager, AnAsyncCommandHoldsItsQueueUntilItCompletes)
{
    CommandsManager m;
    Journal j;
    auto a = probe("A", &j, true);
    auto b = probe("B", &j, true);
    m.addCommand(a);
    m.addCommand(b);
    EXPECT_EQ(j, (Journal{"start A"}));
    EXPECT_EQ(current(m, "main"), a);
    a->complete();
    // B starts within A's completion.
    EXPECT_EQ(j, (Journal{"start A", "finish A", "start B"}));
    EXPECT_EQ(current(m, "main"), b);
    // The step drops A; B keeps the queue.
    m.step(0.1f);
    EXPECT_EQ(m.getCommands(), (std::vector<BaseCmdPtr>{b}));
    EXPECT_EQ(current(m, "main"), b);
}

TEST(CommandsManager, ACommandInSeveralQueuesStartsWhenItHeadsAllOfThem)
{
    CommandsManager m;
    Journal j;
    auto y = probe("Y", &j, true);
    m.enqueue(y, {"fpair1"});
    auto x = probe("X", &j, true);
    m.enqueue(x, {"fight", "fpair1"});
    auto later = probe("later", &j);
    m.enqueue(later, {"fight"});
    // "fight" handed X over and waits for it; "fpair1" still waits for Y.
    EXPECT_EQ(j, (Journal{"start Y"}));
    EXPECT_EQ(current(m, "fight"), x);
    EXPECT_EQ(x->waitCount, 1);
    EXPECT_EQ(queued(m, "fight"), (std::vector<BaseCmdPtr>{later}));
    y->complete();
    EXPECT_EQ(j, (Journal{"start Y", "finish Y", "start X"}));
    EXPECT_EQ(current(m, "fight"), x);
    EXPECT_EQ(current(m, "fpair1"), x);
    x->complete();
    EXPECT_EQ(j.back(), "start later");

    // Three queues: it starts only at the third hand-over.
    Journal k;
    CommandsManager n;
    auto b1 = probe("b1", &k, true);
    auto b2 = probe("b2", &k, true);
    n.enqueue(b1, {"fpair1"});
    n.enqueue(b2, {"fpair2"});
    auto whole = probe("whole", &k, true);
    n.enqueue(whole, {"fight", "fpair1", "fpair2"});
    b2->complete();
    EXPECT_EQ(whole->starts, 0);
    b1->complete();
    EXPECT_EQ(whole->starts, 1);
    EXPECT_EQ(k.back(), "start whole");
}

TEST(CommandsManager, UrgentCommandsRunAtOnceInNoQueue)
{
    CommandsManager m;
    Journal j;
    auto blocker = probe("blocker", &j, true);
    m.enqueue(blocker, {"fight"});
    auto u = probe("U", &j, true);
    u->setUrgent(true);
    m.enqueue(u, {"fight", "fpair1"});
    EXPECT_EQ(u->starts, 1);
    EXPECT_TRUE(queued(m, "fight").empty());
    EXPECT_EQ(m.getQueues().count("fpair1"), 0u);
    EXPECT_EQ(current(m, "fight"), blocker);
    // The options of addCommand set the flags.
    auto o = probe("O", &j);
    core::Amf options = core::Amf::makeArray();
    options["urgent"] = "1";
    options["async"] = false;
    m.addCommand(o, options, {"main"});
    EXPECT_TRUE(o->isUrgent());
    EXPECT_FALSE(o->isSync());
    EXPECT_EQ(o->starts, 1);
}

TEST(CommandsManager, ForemostCommandsPassThePlainOnes)
{
    CommandsManager m;
    Journal j;
    auto running = probe("running", &j, true);
    m.enqueue(running, {"foremost"});
    auto g = probe("G", &j, true);
    g->setForemost(true);
    auto h = probe("H", &j, true);
    m.enqueue(g, {"foremost"});
    m.enqueue(h, {"foremost"});
    auto f = probe("F", &j, true);
    core::Amf options = core::Amf::makeArray();
    options["foremost"] = true;
    m.addCommand(f, options, {"foremost"});
    EXPECT_EQ(queued(m, "foremost"), (std::vector<BaseCmdPtr>{g, f, h}));
    // The same command twice: one entry.
    m.enqueue(h, {"foremost"});
    EXPECT_EQ(queued(m, "foremost"), (std::vector<BaseCmdPtr>{g, f, h}));
    running->complete();
    g->complete();
    f->complete();
    EXPECT_EQ(j, (Journal{"start running", "finish running", "start G", "finish G", "start F", "finish F", "start H"}));
}

TEST(CommandsManager, NamesDefaultToMainAndOwnNamesStay)
{
    CommandsManager m;
    auto plain = probe("plain", nullptr, true);
    m.enqueue(plain);
    EXPECT_EQ(plain->queueNames, (std::vector<std::string>{"main"}));
    EXPECT_EQ(current(m, "main"), plain);
    auto own = probe("own", nullptr, true);
    own->queueNames = {"fight", "fpair2"};
    own->waitCount = 2;
    m.enqueue(own);
    EXPECT_EQ(own->queueNames, (std::vector<std::string>{"fight", "fpair2"}));
    EXPECT_TRUE(own->isStarted());
}

TEST(CommandsManager, CommandsThatMayNotRunNeverStartAndAreDropped)
{
    CommandsManager m;
    Journal j;
    // Not runnable when added: registered, never started, dropped at the
    // next step without completion events.
    auto never = probe("never", &j);
    never->runnable = false;
    fighttest::EventTrace trace;
    trace.watch(*never, {Evt::CommandParams, Evt::CommandDone});
    m.enqueue(never, {"fight"});
    EXPECT_EQ(m.getCommands().size(), 1u);
    EXPECT_TRUE(queued(m, "fight").empty());
    m.step(0.1f);
    EXPECT_TRUE(m.getCommands().empty());
    // Runnable when added, not any more when it reaches the head.
    auto blocker = probe("blocker", &j, true);
    m.enqueue(blocker, {"fight"});
    auto turned = probe("turned", &j);
    auto after = probe("after", &j);
    after->completeAtStart = true;
    m.enqueue(turned, {"fight"});
    m.enqueue(after, {"fight"});
    turned->runnable = false;
    blocker->complete();
    EXPECT_TRUE(turned->isCompleted());
    EXPECT_EQ(turned->starts, 0);
    EXPECT_EQ(j, (Journal{"start blocker", "finish blocker", "start after", "finish after"}));
    m.step(0.1f);
    EXPECT_TRUE(m.getCommands().empty());
    EXPECT_TRUE(trace.codes.empty());
}

TEST(CommandsManager, CompletionInsideAnotherCompletionAdvancesBothQueues)
{
    CommandsManager m;
    Journal j;
    auto a = probe("A", &j, true);
    auto b = probe("B", &j, true);
    auto c = probe("C", &j);
    auto d = probe("D", &j);
    m.enqueue(a, {"q1"});
    m.enqueue(d, {"q1"});
    m.enqueue(b, {"q2"});
    m.enqueue(c, {"q2"});
    a->onFinish = [b](Probe&) { b->complete(); };
    a->complete();
    EXPECT_EQ(j, (Journal{"start A", "start B", "finish A", "finish B", "start C", "start D"}));
    EXPECT_FALSE(current(m, "q1"));
    EXPECT_FALSE(current(m, "q2"));
    m.step(0.0f);
    // The sync ones started and run on; the two ended ones are dropped.
    EXPECT_EQ(m.getCommands(), (std::vector<BaseCmdPtr>{d, c}));
}

TEST(CommandsManager, StepUpdatesInOrderAndDropsCompletedCommandsFromEveryQueue)
{
    struct Timed : Probe {
        using Probe::Probe;
        void update(float dt) override
        {
            journal->push_back("update " + name);
            Probe::update(dt);
        }
    };
    CommandsManager m;
    Journal j;
    auto make = [&](const char* n, float timeout) {
        auto c = std::make_shared<Timed>(n, &j);
        c->setSync(false);
        c->timeout = timeout;
        return c;
    };
    auto quick = make("quick", 0.1f);
    auto slow = make("slow", 1.0f);
    auto asked = make("asked", 0.0f);
    m.enqueue(quick, {"a", "b"});
    m.enqueue(slow, {"a"});
    m.enqueue(asked, {"b"});
    asked->onStart = [](Probe& p) { p.requestComplete(); };
    j.clear();
    m.step(0.1f);
    // quick's end hands "a" to slow and "b" to asked within the walk, and
    // the walk reaches both.
    EXPECT_EQ(j, (Journal{"update quick", "finish quick", "start slow", "start asked", "update slow",
                          "update asked", "finish asked"}));
    EXPECT_EQ(m.getCommands(), (std::vector<BaseCmdPtr>{slow}));
    EXPECT_EQ(current(m, "a"), slow);
    EXPECT_FALSE(current(m, "b"));
    m.step(0.9f);
    EXPECT_TRUE(slow->isCompleted());
    EXPECT_TRUE(m.getCommands().empty());
}

TEST(CommandsManager, ClearDropsRunningCommandsAndQueuesAreMadeAnew)
{
    CommandsManager m;
    Journal j;
    auto running = probe("running", &j, true);
    auto waiting = probe("waiting", &j, true);
    m.enqueue(running, {"fight", "fpair1"});
    m.enqueue(waiting, {"fight"});
    m.clear();
    EXPECT_TRUE(m.getCommands().empty());
    EXPECT_TRUE(m.getQueues().empty());
    EXPECT_TRUE(m.getWaiting().empty());
    // The command outlives the manager's hold but no queue runs on.
    EXPECT_EQ(running->listenerCount(), 0u);
    running->complete();
    EXPECT_EQ(waiting->starts, 0);
    auto fresh = probe("fresh", &j, true);
    m.enqueue(fresh, {"fight"});
    EXPECT_EQ(fresh->starts, 1);
    EXPECT_EQ(m.getQueues().size(), 1u);

    // A command that clears the manager while it starts or while the step
    // walks it.
    auto clearing = probe("clearing", &j, true);
    clearing->onStart = [&m](Probe&) { m.clear(); };
    m.enqueue(clearing, {"fpair1", "fpair2"});
    EXPECT_TRUE(m.getQueues().empty());
    auto stepper = probe("stepper", &j, true);
    stepper->timeout = 0.5f;
    stepper->onFinish = [&m](Probe&) { m.clear(); };
    auto other = probe("other", &j, true);
    m.enqueue(stepper, {"main"});
    m.enqueue(other, {"fight"});
    m.step(1.0f);
    EXPECT_TRUE(m.getCommands().empty());
    EXPECT_TRUE(m.getQueues().empty());
}

} // namespace commands_manager_test
