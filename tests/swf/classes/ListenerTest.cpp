#include "swf/classes/as_listener.h"
#include "swf/classes/listener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "swf/script/as_environment.h"
#include "swf/script/as_value.h"
#include "swf/script/call_record.h"
#include "swf/script/execution_budget.h"
#include "swf/script/player.h"

namespace listener_test {

using namespace gameswf;

as_value listenerCall(as_c_function_ptr routine, as_object* self, as_environment* env,
                      const std::vector<as_value>& args)
{
    for (size_t i = args.size(); i > 0; --i)
        env->push(args[i - 1]);
    as_value thisValue(self);
    as_value result;
    call_record fn(&result, self, thisValue, env, int(args.size()), env->get_top_index());
    routine(fn);
    env->drop(int(args.size()));
    return result;
}

as_value listenerMember(as_object* obj, const char* name)
{
    as_value v;
    obj->get_member(name, &v);
    return v;
}

TEST(ListenerTest, SlotsKeepTheirPlacesAndDeadObjectsEmptyThem)
{
    listener list;
    smart_ptr<as_object> a(new as_object(nullptr));
    smart_ptr<as_object> b(new as_object(nullptr));
    smart_ptr<as_object> c(new as_object(nullptr));
    list.add_member(a.get());
    list.add_member(a.get());
    list.add_member(nullptr);
    EXPECT_EQ(list.slot_count(), 1);
    list.add_member(b.get());
    list.add_member(c.get());
    EXPECT_EQ(list.live_count(), 3);

    // Removing the first and adding a fourth reuses the first slot, so the
    // fourth comes first.
    EXPECT_TRUE(list.remove_member(a.get()));
    EXPECT_FALSE(list.remove_member(a.get()));
    smart_ptr<as_object> d(new as_object(nullptr));
    list.add_member(d.get());
    EXPECT_EQ(list.slot_count(), 3);
    EXPECT_EQ(list.live_member(0), d.get());
    EXPECT_EQ(list.live_member(1), b.get());

    // A subscriber nothing else holds is gone from the list.
    b = nullptr;
    EXPECT_EQ(list.live_count(), 2);
    EXPECT_EQ(list.live_member(1), c.get());
    EXPECT_EQ(list.live_member(2), nullptr);
    std::vector<smart_ptr<as_object>> snapshot;
    list.snapshot(&snapshot);
    ASSERT_EQ(snapshot.size(), 2u);
    EXPECT_EQ(snapshot[0].get(), d.get());
    // With the first two slots empty, the last empty one found is filled.
    EXPECT_TRUE(list.remove_member(d.get()));
    list.add_member(a.get());
    EXPECT_EQ(list.slot_count(), 3);
    EXPECT_EQ(list.live_member(0), a.get());
    EXPECT_EQ(list.live_member(1), c.get());
    EXPECT_TRUE(list.remove_member(a.get()));
    list.add_member(d.get());
    EXPECT_EQ(list.live_member(0), d.get());
}

TEST(ListenerTest, BroadcasterMembersAndTheListenersObject)
{
    smart_ptr<player> p(new player());
    as_environment env(p.get());
    smart_ptr<as_object> source(new as_object(p.get()));

    // Only exactly one object argument makes a broadcaster.
    listenerCall(as_broadcaster_initialize, nullptr, &env, {as_value(source.get()), as_value(1)});
    EXPECT_EQ(source->member_count(), 0u);
    listenerCall(as_broadcaster_initialize, nullptr, &env, {as_value(3)});
    listenerCall(as_broadcaster_initialize, nullptr, &env, {as_value(source.get())});
    ASSERT_EQ(source->member_count(), 4u);
    for (const char* name : {"_listeners", "addListener", "removeListener", "broadcastMessage"}) {
        as_value v;
        ASSERT_TRUE(source->get_own_member(name, &v)) << name;
        EXPECT_EQ(v.get_flags(), 0u) << name;
    }
    as_object* listeners = listenerMember(source.get(), "_listeners").to_object();
    ASSERT_NE(listeners, nullptr);
    EXPECT_TRUE(listeners->is(AS_LISTENER));
    EXPECT_STREQ(listeners->to_string(), "[object Object]");

    smart_ptr<as_object> first(new as_object(p.get()));
    smart_ptr<as_object> second(new as_object(p.get()));
    as_value add = listenerMember(source.get(), "addListener");
    for (as_object* obj : {first.get(), first.get(), second.get()}) {
        env.push(as_value(obj));
        as_value ignored;
        as_value::call_function(&ignored, add, &env, as_value(source.get()), 1, env.get_top_index());
        env.drop(1);
    }
    listenerCall(as_broadcaster_addlistener, source.get(), &env, {as_value(7)});
    EXPECT_EQ(listenerMember(listeners, "LENGTH").to_number(), 2);
    EXPECT_EQ(listenerMember(listeners, "0").to_object(), first.get());
    EXPECT_EQ(listenerMember(listeners, "1").to_object(), second.get());
    EXPECT_EQ(listenerMember(listeners, "name").to_object(), first.get());
    EXPECT_TRUE(listenerMember(listeners, "2").is_null());
    EXPECT_TRUE(listenerMember(listeners, "-1").is_null());
    // A written member is stored but never read back.
    listeners->set_member("extra", as_value(5));
    EXPECT_EQ(listenerMember(listeners, "extra").to_object(), first.get());
    as_environment stack(p.get());
    listeners->enumerate(&stack.stack());
    ASSERT_EQ(stack.height(), 2);
    EXPECT_EQ(stack.top(0).to_number(), 1);

    listenerCall(as_broadcaster_removelistener, source.get(), &env, {as_value(first.get())});
    EXPECT_EQ(listenerMember(listeners, "length").to_number(), 1);
    // With one live subscriber in the second slot, index 1 is past the live
    // ones and a name that is no number reads index 0.
    EXPECT_TRUE(listenerMember(listeners, "1").is_null());
    EXPECT_EQ(listenerMember(listeners, "x").to_object(), second.get());

    // Called on an object without "_listeners" the routines do nothing.
    smart_ptr<as_object> plain(new as_object(p.get()));
    listenerCall(as_broadcaster_addlistener, plain.get(), &env, {as_value(first.get())});
    listenerCall(as_broadcaster_broadcastmessage, plain.get(), &env, {as_value("onX")});
    EXPECT_EQ(plain->member_count(), 0u);
}

} // namespace listener_test

namespace listener_test {

struct ListenerFakeRoot : gameswf::ref_counted {};

// What the subscribers' "onPing" handler saw, and what it does besides.
struct ListenerScript {
    std::vector<std::string> calls;
    gameswf::as_object* source = nullptr;
    gameswf::as_object* nestOnce = nullptr;
    gameswf::as_object* removeWhenCalled = nullptr;
    bool rebroadcastAlways = false;
    int heightSeen = -1;
};
ListenerScript* g_listenerScript = nullptr;

std::string listenerName(gameswf::as_object* obj)
{
    gameswf::as_value name;
    obj->get_member("name", &name);
    return name.to_string().c_str();
}

void listenerOnPing(const gameswf::call_record& fn)
{
    using namespace gameswf;
    ListenerScript& s = *g_listenerScript;
    std::string line = listenerName(fn.this_ptr) + ":";
    for (int i = 0; i < fn.nargs; ++i)
        line += std::string(i ? "," : "") + fn.arg(i).to_string().c_str();
    s.calls.push_back(line);
    if (s.removeWhenCalled != nullptr) {
        listenerCall(as_broadcaster_removelistener, s.source, fn.env, {as_value(s.removeWhenCalled)});
        s.removeWhenCalled = nullptr;
    }
    if (fn.this_ptr == s.nestOnce || s.rebroadcastAlways) {
        s.nestOnce = nullptr;
        listenerCall(as_broadcaster_broadcastmessage, s.source, fn.env,
                     {as_value("onPing"), as_value("nested"), as_value(1), as_value(2)});
    }
}

struct ListenerBroadcastTest : ::testing::Test {
    void SetUp() override
    {
        g_listenerScript = &script;
        p = new player();
        root = new ListenerFakeRoot();
        source = new as_object(p.get());
        as_environment env(p.get());
        listenerCall(as_broadcaster_initialize, nullptr, &env, {as_value(source.get())});
        script.source = source.get();
        for (const char* name : {"a", "b", "c"}) {
            smart_ptr<as_object> obj(new as_object(p.get()));
            obj->set_member("name", as_value(name));
            obj->set_member("onPing", as_value(listenerOnPing));
            listenerCall(as_broadcaster_addlistener, source.get(), &env, {as_value(obj.get())});
            subscribers.push_back(obj);
        }
        execution_budget::set_log_sink([this](const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override
    {
        execution_budget::set_log_sink(nullptr);
        g_listenerScript = nullptr;
    }
    void playRoot()
    {
        p->set_active_root_counted(reinterpret_cast<gameswf::root*>(root.get()), root.get());
    }
    void broadcast(const std::vector<as_value>& args)
    {
        as_environment env(p.get());
        env.push(as_value("below"));
        listenerCall(as_broadcaster_broadcastmessage, source.get(), &env, args);
        script.heightSeen = env.height();
    }

    ListenerScript script;
    smart_ptr<player> p;
    smart_ptr<ListenerFakeRoot> root;
    smart_ptr<as_object> source;
    std::vector<smart_ptr<as_object>> subscribers;
    std::vector<std::string> logLines;
};

TEST_F(ListenerBroadcastTest, DeliversInSlotOrderOnlyWhileARootPlays)
{
    broadcast({as_value("onPing"), as_value(1)});
    EXPECT_TRUE(script.calls.empty());

    playRoot();
    broadcast({as_value("onPing"), as_value(1), as_value("x")});
    EXPECT_EQ(script.calls, (std::vector<std::string>{"a:1,x", "b:1,x", "c:1,x"}));
    EXPECT_EQ(script.heightSeen, 1);

    // A subscriber without the method, or with a non-function, is skipped;
    // one nothing else holds is gone.
    script.calls.clear();
    subscribers[0]->set_member("onPing", as_value(3));
    subscribers[1] = nullptr;
    broadcast({as_value("onPing")});
    EXPECT_EQ(script.calls, (std::vector<std::string>{"c:"}));
    broadcast({as_value("onOther")});
    EXPECT_EQ(script.calls.size(), 1u);

    // Once the root is gone nothing is delivered.
    root = nullptr;
    broadcast({as_value("onPing")});
    EXPECT_EQ(script.calls.size(), 1u);
}

TEST_F(ListenerBroadcastTest, ReentrantBroadcastIsQueuedBehindTheRunningOne)
{
    playRoot();
    script.nestOnce = subscribers[0].get();
    script.removeWhenCalled = subscribers[1].get();
    broadcast({as_value("onPing"), as_value("outer")});
    // b was removed by a's handler but still hears the running broadcast;
    // the nested one (with more arguments) reaches everyone still there.
    EXPECT_EQ(script.calls,
              (std::vector<std::string>{"a:outer", "b:outer", "c:outer", "a:nested,1,2", "c:nested,1,2"}));
    EXPECT_EQ(script.heightSeen, 1);
    EXPECT_TRUE(logLines.empty());
}

TEST_F(ListenerBroadcastTest, EndlessRebroadcastEndsWithTheBudget)
{
    playRoot();
    script.rebroadcastAlways = true;
    {
        script_limits limits;
        limits.workUnits = 5000;
        execution_budget::run run(limits, "listener-rebroadcast");
        broadcast({as_value("onPing"), as_value("outer")});
        EXPECT_TRUE(execution_budget::current().stopped());
    }
    EXPECT_GT(script.calls.size(), 3u);
    EXPECT_LT(script.calls.size(), 5000u);
    EXPECT_EQ(script.heightSeen, 1);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("listener-rebroadcast"), std::string::npos);

    script.rebroadcastAlways = false;
    script.calls.clear();
    {
        execution_budget::run run(script_limits(), "listener-rebroadcast");
        broadcast({as_value("onPing"), as_value("again")});
    }
    EXPECT_EQ(script.calls, (std::vector<std::string>{"a:again", "b:again", "c:again"}));
    EXPECT_EQ(logLines.size(), 1u);
}

} // namespace listener_test
