#include "swf/script/player.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "swf/classes/as_array.h"
#include "swf/script/as_environment.h"
#include "swf/script/as_function.h"
#include "swf/script/as_object.h"
#include "swf/script/as_value.h"
#include "swf/script/builtin_methods.h"
#include "swf/script/call_record.h"

namespace player_test {

using namespace gameswf;

as_value playerMember(as_object* obj, const char* name)
{
    as_value v;
    obj->get_member(name, &v);
    return v;
}

TEST(PlayerTest, GlobalsAreStoredWithTheirFlags)
{
    smart_ptr<player> p(new player());
    as_object* g = p->get_global();
    ASSERT_NE(g, nullptr);
    const char* const names[] = {
        "trace", "Object", "Sound", "Array", "MovieClip", "TextField", "TextFormat", "SharedObject", "Mouse",
        "MovieClipLoader", "String", "Number", "Boolean", "Color", "Date", "Selection", "Capabilities",
        "ASSetPropFlags", "NetStream", "NetConnection", "math", "Key", "AsBroadcaster", "flash", "setInterval",
        "clearInterval", "setTimeout", "clearTimeout", "getVersion", "parseFloat", "parseInt", "isNaN",
        "$version", "updateAfterEvent"};
    EXPECT_EQ(g->member_count(), sizeof(names) / sizeof(names[0]));
    for (const char* name : names) {
        as_value v;
        ASSERT_TRUE(g->get_own_member(name, &v)) << name;
        EXPECT_EQ(v.get_flags(), uint32_t(AS_DONT_ENUM)) << name;
        if (std::string(name) == "$version")
            EXPECT_TRUE(v.is_property());
        else
            EXPECT_NE(v.to_object(), nullptr) << name;
    }
    // Nothing of the global object is enumerated.
    as_environment env(p.get());
    g->enumerate(&env.stack());
    EXPECT_EQ(env.height(), 0);

    // "Math" finds "math" because member names ignore case.
    EXPECT_FALSE(g->has_own_member("Math") && std::string(g->members().find("Math")->first.c_str()) == "Math");
    as_value math = playerMember(g, "Math");
    ASSERT_NE(math.to_object(), nullptr);
    EXPECT_NEAR(playerMember(math.to_object(), "PI").to_number(), 3.14159265358979, 1e-12);

    struct Path {
        const char* object;
        const char* member;
        const char* text;
        uint32_t flags;
    };
    const Path paths[] = {
        {"Array", "RETURNINDEXEDARRAY", "8", AS_DONT_ENUM},
        {"Array", "NUMERIC", "16", AS_DONT_ENUM},
        {"Key", "PGUP", "34", 0},
        {"Key", "PGDN", "33", 0},
        {"Key", "SPACE", "32", 0},
        {"Key", "DELETEKEY", "46", 0},
        {"Capabilities", "version", "WIN 9,0,45,0", 0},
    };
    for (const Path& path : paths) {
        as_object* obj = playerMember(g, path.object).to_object();
        ASSERT_NE(obj, nullptr) << path.object;
        as_value v;
        ASSERT_TRUE(obj->get_own_member(path.member, &v)) << path.member;
        EXPECT_STREQ(v.to_string().c_str(), path.text);
        EXPECT_EQ(v.get_flags(), path.flags) << path.member;
    }
    as_object* flash = playerMember(g, "flash").to_object();
    ASSERT_NE(flash, nullptr);
    as_object* events = playerMember(flash, "Events").to_object();
    ASSERT_NE(events, nullptr);
    as_object* mouseEvent = playerMember(events, "MouseEvent").to_object();
    ASSERT_NE(mouseEvent, nullptr);
    EXPECT_STREQ(playerMember(mouseEvent, "CLICK").to_string().c_str(), "click");
    as_object* geom = playerMember(flash, "geom").to_object();
    ASSERT_NE(geom, nullptr);
    EXPECT_NE(playerMember(geom, "ColorTransform").to_function(), nullptr);
    // clearInterval and clearTimeout are one routine.
    EXPECT_NE(playerMember(g, "clearInterval").to_function(), nullptr);
}

TEST(PlayerTest, GlobalConstructorsMakeValuesOfTheCallingPlayer)
{
    smart_ptr<player> p(new player());
    as_object* g = p->get_global();
    as_environment env(p.get());

    as_value arrayCtor = playerMember(g, "Array");
    ASSERT_NE(arrayCtor.to_function(), nullptr);
    EXPECT_TRUE(arrayCtor.to_object()->is(AS_C_FUNCTION));
    env.push(as_value(2));
    env.push(as_value(1));
    as_value made;
    as_value::call_function(&made, arrayCtor, &env, as_value(), 2, env.get_top_index());
    env.drop(2);
    ASSERT_NE(made.to_object(), nullptr);
    ASSERT_TRUE(made.to_object()->is(AS_ARRAY));
    EXPECT_EQ(made.to_object()->get_player(), p.get());
    EXPECT_STREQ(made.to_string().c_str(), "1,2");

    struct Case {
        const char* ctor;
        std::vector<as_value> args;
        const char* text;
    };
    const Case cases[] = {
        {"Boolean", {as_value(1), as_value(2)}, "false"},
        {"Boolean", {as_value(0)}, "false"},
        {"Boolean", {as_value("x")}, "true"},
        {"Number", {as_value("12")}, "12"},
        {"trace", {as_value("x")}, "undefined"},
    };
    for (const Case& c : cases) {
        for (size_t i = c.args.size(); i > 0; --i)
            env.push(c.args[i - 1]);
        as_value result;
        as_value::call_function(&result, playerMember(g, c.ctor), &env, as_value(), int(c.args.size()),
                                env.get_top_index());
        env.drop(int(c.args.size()));
        EXPECT_STREQ(result.to_string().c_str(), c.text) << c.ctor;
    }
}

TEST(PlayerTest, FirstPlayerFillsAndLastClearsTheBuiltInTables)
{
    ASSERT_EQ(player::get_player_count(), 0);
    clear_builtin_methods();
    EXPECT_FALSE(as_value(5).get_member("toString", nullptr));

    smart_ptr<player> first(new player());
    EXPECT_EQ(player::get_player_count(), 1);
    smart_ptr<player> second(new player());
    EXPECT_EQ(player::get_player_count(), 2);
    const size_t sizes[BUILTIN_TABLE_COUNT] = {6, 36, 2, 2, 14};
    for (int i = 0; i < BUILTIN_TABLE_COUNT; ++i)
        EXPECT_EQ(builtin_methods(i)->size(), sizes[i]) << i;
    EXPECT_NE(find_builtin_method(BUILTIN_SPRITE_METHODS, "addFrameScript"), nullptr);
    EXPECT_NE(find_builtin_method(BUILTIN_STRING_METHODS, "charAt"), nullptr);
    as_value method;
    ASSERT_TRUE(as_value(5).get_member("TOSTRING", &method));
    EXPECT_NE(method.to_function(), nullptr);
    EXPECT_TRUE(as_value(true).get_member("valueOf", nullptr));
    EXPECT_TRUE(as_value("s").get_member("length", nullptr));
    smart_ptr<as_object> obj(new as_object(first.get()));
    EXPECT_NE(playerMember(obj.get(), "hasOwnProperty").to_function(), nullptr);

    first = nullptr;
    EXPECT_TRUE(as_value(5).get_member("toString", nullptr));
    second = nullptr;
    EXPECT_EQ(player::get_player_count(), 0);
    EXPECT_FALSE(as_value(5).get_member("toString", nullptr));
    EXPECT_FALSE(as_value(true).get_member("toString", nullptr));
    EXPECT_EQ(playerMember(obj.get(), "hasOwnProperty").to_function(), nullptr);
    // Gone players read as none.
    EXPECT_EQ(obj->get_player(), nullptr);

    smart_ptr<player> again(new player());
    EXPECT_TRUE(as_value(5).get_member("toString", nullptr));
}

TEST(PlayerTest, CollectionFreesCyclesAndKeepsWhatTheGlobalReaches)
{
    smart_ptr<player> p(new player());
    weak_ptr<as_object> cycleA;
    weak_ptr<as_object> cycleB;
    weak_ptr<as_object> kept;
    weak_ptr<as_object> keptChild;
    {
        smart_ptr<as_object> a(new as_object(p.get()));
        smart_ptr<as_object> b(new as_object(p.get()));
        a->set_member("b", as_value(b.get()));
        b->set_member("a", as_value(a.get()));
        b->set_member("self", as_value(b.get()));
        p->register_alive(a.get());
        p->register_alive(b.get());
        cycleA = a.get();
        cycleB = b.get();

        smart_ptr<as_object> c(new as_object(p.get()));
        smart_ptr<as_object> d(new as_object(p.get()));
        c->set_member("d", as_value(d.get()));
        d->set_member("c", as_value(c.get()));
        p->get_global()->set_member("keep", as_value(c.get()));
        p->register_alive(c.get());
        p->register_alive(d.get());
        kept = c.get();
        keptChild = d.get();
    }
    EXPECT_EQ(p->tracked_object_count(), 5);
    p->mark_all_garbage();
    EXPECT_TRUE(p->is_garbage(kept.get()));
    p->collect_garbage();
    EXPECT_TRUE(cycleA.expired());
    EXPECT_TRUE(cycleB.expired());
    ASSERT_FALSE(kept.expired());
    ASSERT_FALSE(keptChild.expired());
    EXPECT_TRUE(p->is_tracked(kept.get()));
    EXPECT_TRUE(p->is_tracked(keptChild.get()));
    EXPECT_FALSE(p->is_garbage(kept.get()));
    EXPECT_EQ(p->tracked_object_count(), 3);
    EXPECT_EQ(playerMember(keptChild.get(), "c").to_object(), kept.get());

    // An object held from outside (a host reference) survives unreachable
    // from the global object, with its members, but is no longer tracked.
    smart_ptr<as_object> held(new as_object(p.get()));
    smart_ptr<as_object> inner(new as_object(p.get()));
    held->set_member("inner", as_value(inner.get()));
    inner->set_member("outer", as_value(held.get()));
    p->register_alive(held.get());
    p->register_alive(inner.get());
    weak_ptr<as_object> innerWeak = inner.get();
    inner = nullptr;
    p->mark_all_garbage();
    p->collect_garbage();
    EXPECT_FALSE(p->is_tracked(held.get()));
    ASSERT_FALSE(innerWeak.expired());
    EXPECT_EQ(playerMember(held.get(), "inner").to_object(), innerWeak.get());

    // Registering twice keeps one entry; the player's release drops them all.
    p->register_alive(held.get());
    p->register_alive(held.get());
    EXPECT_EQ(p->tracked_object_count(), 4);
    weak_ptr<as_object> heldWeak = held.get();
    held = nullptr;
    p = nullptr;
    EXPECT_TRUE(heldWeak.expired());
    EXPECT_TRUE(innerWeak.expired());
    EXPECT_TRUE(kept.expired());
}

TEST(PlayerTest, PlayerReleasedWhileTheSharedStateLockIsHeld)
{
    smart_ptr<player> p(new player());
    smart_ptr<as_object> obj(new as_object(p.get()));
    p->register_alive(obj.get());
    {
        std::lock_guard<std::recursive_mutex> lock(shared_state_mutex);
        p->mark_all_garbage();
        p->collect_garbage();
        p = nullptr;
    }
    EXPECT_EQ(obj->get_player(), nullptr);
    EXPECT_EQ(player::get_player_count(), 0);
}

TEST(PlayerTest, SettingsAndTheLastCleanupRunOnce)
{
    static int cleanups = 0;
    cleanups = 0;
    player::register_shared_state_cleanup([] { ++cleanups; });
    player::register_shared_state_cleanup([] { ++cleanups; });
    {
        smart_ptr<player> p(new player());
        EXPECT_FALSE(p->get_catch_up_frames());
        EXPECT_FALSE(p->get_count_bitmap_memory());
        EXPECT_TRUE(p->get_url_prefix().empty());
        EXPECT_TRUE(p->get_startup_variables().empty());
        EXPECT_EQ(p->get_active_root(), nullptr);
        p->set_catch_up_frames(true);
        p->set_startup_variables("a=1,b=2");
        p->set_url_prefix("http://127.0.0.1/");
        EXPECT_TRUE(p->get_catch_up_frames());
        EXPECT_EQ(p->get_startup_variables(), "a=1,b=2");
        EXPECT_EQ(p->get_url_prefix(), "http://127.0.0.1/");
        EXPECT_EQ(p->get_script_limits().workUnits, script_limits().workUnits);
        EXPECT_EQ(p->load_movie_definition("no/such/movie.swf"), nullptr);
    }
    EXPECT_EQ(cleanups, 2);
}

} // namespace player_test
