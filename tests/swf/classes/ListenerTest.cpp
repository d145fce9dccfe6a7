#include "swf/classes/as_listener.h"
#include "swf/classes/listener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "swf/script/as_environment.h"
#include "swf/script/as_value.h"
#include "swf/script/call_record.h"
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
