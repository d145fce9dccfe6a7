#include "swf/avm1/with_stack_entry.h"
#include "swf/script/as_environment.h"
#include "swf/script/as_object.h"
#include "swf/script/as_value.h"
#include "swf/script/player.h"

#include <gtest/gtest.h>

#include <string>

namespace script_environment_test {

using gameswf::as_environment;
using gameswf::as_object;
using gameswf::as_value;
using gameswf::smart_ptr;
using gameswf::swf_string;

std::string text(const as_value& v) {
    return v.to_string().c_str();
}

// A character that answers the parent names as clips do.
class FakeClip : public as_object {
public:
    explicit FakeClip(as_object* parent) : as_object(nullptr), m_parent(parent) {}
    bool is(int type_id) const override { return type_id == gameswf::AS_CHARACTER || as_object::is(type_id); }
    bool get_member(const swf_string& name, as_value* val) override {
        if (name == "_parent" || name == "..") {
            if (val != nullptr) {
                val->set_object(m_parent.get_ptr());
            }
            return m_parent != nullptr;
        }
        if (name == "." || name == "_this") {
            if (val != nullptr) {
                val->set_object(this);
            }
            return true;
        }
        return as_object::get_member(name, val);
    }

private:
    gameswf::weak_ptr<as_object> m_parent;
};

TEST(ScriptEnvironmentTest, StackReadsOutsideItsValuesGiveUndefined)
{
    as_environment env(nullptr);
    EXPECT_TRUE(env.pop().is_undefined());
    EXPECT_EQ(env.height(), 0);
    env.push(as_value(1.0));
    env.push(as_value("two"));
    EXPECT_EQ(text(env.top(0)), "two");
    EXPECT_EQ(text(env.bottom(0)), "1");
    EXPECT_TRUE(env.bottom(-1).is_undefined());
    EXPECT_TRUE(env.bottom(2).is_undefined());
    EXPECT_TRUE(env.top(5).is_undefined());
    env.bottom(-1) = as_value(3.0);  // goes nowhere
    EXPECT_TRUE(env.bottom(-1).is_undefined());
    env.drop(5);
    EXPECT_EQ(env.height(), 0);

    // A popped object stays referenced by its slot until the slot is cut.
    smart_ptr<as_object> obj(new as_object(nullptr));
    env.push(as_value(obj.get_ptr()));
    int held = obj->get_ref_count();
    env.pop();
    EXPECT_EQ(obj->get_ref_count(), held);
    env.push(as_value(2.0));
    EXPECT_EQ(obj->get_ref_count(), held - 1);
    env.push(as_value(obj.get_ptr()));
    env.set_height(0);
    EXPECT_EQ(obj->get_ref_count(), held - 1);
}

TEST(ScriptEnvironmentTest, PathsSplitAtTheLastColonOrDot)
{
    struct Case {
        const char* text;
        bool isPath;
        const char* path;
        const char* name;
    };
    const Case cases[] = {
        {"/a/b:x", true, "/a/b", "x"}, {"a/:x", true, "a", "x"},  {"/:x", true, "/", "x"},
        {"a.b.c", true, "a.b", "c"},   {"plain", false, "", ""}, {"a:b.c", true, "a", "b.c"},
    };
    for (const Case& c : cases) {
        swf_string path;
        swf_string name;
        EXPECT_EQ(as_environment::parse_path(swf_string(c.text), &path, &name), c.isPath) << c.text;
        if (c.isPath) {
            EXPECT_EQ(std::string(path.c_str()), c.path) << c.text;
            EXPECT_EQ(std::string(name.c_str()), c.name) << c.text;
        }
    }
}

TEST(ScriptEnvironmentTest, TargetsResolveThroughMembersAndParents)
{
    smart_ptr<FakeClip> root(new FakeClip(nullptr));
    smart_ptr<FakeClip> a(new FakeClip(root.get_ptr()));
    smart_ptr<FakeClip> b(new FakeClip(a.get_ptr()));
    smart_ptr<FakeClip> x(new FakeClip(root.get_ptr()));
    root->set_member(swf_string("a"), as_value(a.get_ptr()));
    root->set_member(swf_string("x"), as_value(x.get_ptr()));
    a->set_member(swf_string("b"), as_value(b.get_ptr()));
    struct Case {
        as_object* start;
        const char* path;
        as_object* found;
    };
    const Case cases[] = {
        {root.get_ptr(), "a.b", b.get_ptr()},   {root.get_ptr(), "a/b", b.get_ptr()},
        {root.get_ptr(), "A/B", b.get_ptr()},   {b.get_ptr(), "..", a.get_ptr()},
        {b.get_ptr(), "../..", root.get_ptr()}, {a.get_ptr(), "../x", x.get_ptr()},
        {a.get_ptr(), "", a.get_ptr()},         {a.get_ptr(), "./..", root.get_ptr()},
        {root.get_ptr(), "a/missing/b", nullptr}, {root.get_ptr(), "nothing", nullptr},
        {a.get_ptr(), "/", nullptr},  // no player, no root
        {root.get_ptr(), "a/", a.get_ptr()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(as_environment::find_target(c.start, as_value(c.path)).get_ptr(), c.found) << c.path;
    }
    EXPECT_EQ(as_environment::find_target(root.get_ptr(), as_value(x.get_ptr())).get_ptr(), x.get_ptr());
    EXPECT_EQ(as_environment::find_target(root.get_ptr(), as_value(3.0)).get_ptr(), nullptr);

    // A very long path is walked without deep recursion.
    std::string longPath;
    for (int i = 0; i < 100000; ++i) {
        longPath += "./";
    }
    EXPECT_EQ(as_environment::find_target(a.get_ptr(), as_value(longPath.c_str())).get_ptr(), a.get_ptr());
}

TEST(ScriptEnvironmentTest, VariablesAreLookedUpWithFirstThenLocalsThenTarget)
{
    as_environment env(nullptr);
    smart_ptr<FakeClip> clip(new FakeClip(nullptr));
    smart_ptr<as_object> with(new as_object(nullptr));
    clip->set_member(swf_string("v"), as_value("target"));
    as_environment::with_stack withs;
    as_value out;

    env.set_target(clip.get_ptr());
    env.get_variable_raw(swf_string("V"), withs, &out);
    EXPECT_EQ(text(out), "target");  // members ignore case
    env.add_local(swf_string("v"), as_value("local"));
    env.get_variable(swf_string("v"), withs, &out);
    EXPECT_EQ(text(out), "local");
    env.get_variable(swf_string("V"), withs, &out);
    EXPECT_EQ(text(out), "target");  // locals do not
    with->set_member(swf_string("v"), as_value("with"));
    withs.push_back(gameswf::with_stack_entry(with.get_ptr(), 100));
    env.get_variable(swf_string("v"), withs, &out);
    EXPECT_EQ(text(out), "with");

    // Writes go to the same holders in the same order.
    env.set_variable(swf_string("v"), as_value("w2"), withs);
    EXPECT_EQ(text(*env.find_local(swf_string("v"))), "local");
    withs.clear();
    env.set_variable(swf_string("v"), as_value("l2"), withs);
    EXPECT_EQ(text(*env.find_local(swf_string("v"))), "l2");
    env.set_variable(swf_string("other"), as_value("t2"), withs);
    EXPECT_TRUE(clip->has_own_member(swf_string("other")));
    EXPECT_EQ(env.find_local(swf_string("other")), nullptr);
    // Without a player the standard names and the global object give undefined.
    env.get_variable(swf_string("_root"), withs, &out);
    EXPECT_TRUE(out.is_undefined());
}

TEST(ScriptEnvironmentTest, LocalFramesAreSearchedAcrossButDeclaredWithin)
{
    as_environment env(nullptr);
    as_environment::with_stack none;
    env.add_local(swf_string("x"), as_value(1.0));
    int outer = env.local_frame_size();
    env.add_local(swf_string(), as_value());  // a call's frame marker
    as_value out;
    env.get_variable(swf_string("x"), none, &out);
    EXPECT_EQ(out.to_number(), 1);  // the caller's local is visible
    env.declare_local(swf_string("x"), as_value(2.0));
    env.get_variable(swf_string("x"), none, &out);
    EXPECT_EQ(out.to_number(), 2);
    env.set_local_frame_size(outer);
    env.get_variable(swf_string("x"), none, &out);
    EXPECT_EQ(out.to_number(), 1);  // the caller's local kept its value

    // With no target a plain write makes a local; a path write goes nowhere.
    env.set_variable(swf_string("fresh"), as_value(5.0), none);
    ASSERT_NE(env.find_local(swf_string("fresh")), nullptr);
    EXPECT_EQ(env.find_local(swf_string("FRESH")), nullptr);
    env.set_variable(swf_string("a.b"), as_value(5.0), none);
    env.get_variable(swf_string("a.b"), none, &out);
    EXPECT_TRUE(out.is_undefined());
}

TEST(ScriptEnvironmentTest, PathWritesReachOnlyCharacters)
{
    as_environment env(nullptr);
    as_environment::with_stack none;
    smart_ptr<FakeClip> clip(new FakeClip(nullptr));
    smart_ptr<FakeClip> child(new FakeClip(clip.get_ptr()));
    smart_ptr<as_object> plain(new as_object(nullptr));
    clip->set_member(swf_string("child"), as_value(child.get_ptr()));
    clip->set_member(swf_string("plain"), as_value(plain.get_ptr()));
    env.set_target(clip.get_ptr());
    env.set_variable(swf_string("child.hp"), as_value(3.0), none);
    env.set_variable(swf_string("plain.hp"), as_value(3.0), none);
    env.set_variable(swf_string("child:mp"), as_value(4.0), none);
    EXPECT_TRUE(child->has_own_member(swf_string("hp")));
    EXPECT_TRUE(child->has_own_member(swf_string("mp")));
    EXPECT_FALSE(plain->has_own_member(swf_string("hp")));
    as_value out;
    env.get_variable(swf_string("plain.hp"), none, &out);
    EXPECT_TRUE(out.is_undefined());
    env.get_variable(swf_string("child:hp"), none, &out);
    EXPECT_EQ(out.to_number(), 3);

    // set_target: a character path moves the target; a miss leaves it.
    env.set_target(as_value("child"), clip.get_ptr());
    EXPECT_EQ(env.get_target(), child.get_ptr());
    env.set_target(as_value("nowhere"), clip.get_ptr());
    EXPECT_EQ(env.get_target(), child.get_ptr());
    env.set_target(as_value(plain.get_ptr()), clip.get_ptr());
    EXPECT_EQ(env.get_target(), child.get_ptr());
    env.set_target(as_value(""), clip.get_ptr());
    EXPECT_EQ(env.get_target(), clip.get_ptr());
    env.set_target(as_value(1.0), nullptr);
    EXPECT_EQ(env.get_target(), clip.get_ptr());
}

TEST(ScriptEnvironmentTest, RegistersStayWithinTheirFrames)
{
    as_environment env(nullptr);
    for (int i = 0; i < as_environment::GLOBAL_REGISTER_COUNT; ++i) {
        env.global_register(i) = as_value(double(i));
    }
    for (int i = 0; i < as_environment::GLOBAL_REGISTER_COUNT; ++i) {
        EXPECT_EQ(env.global_register(i).to_number(), i);
    }
    env.global_register(4) = as_value(9.0);
    EXPECT_TRUE(env.global_register(4).is_undefined());
    EXPECT_TRUE(env.global_register(-1).is_undefined());

    EXPECT_TRUE(env.local_register(0).is_undefined());  // no frame
    env.add_local_registers(3);
    env.local_register(1) = as_value("outer");
    env.add_local_registers(2);
    EXPECT_TRUE(env.local_register(1).is_undefined());
    env.local_register(1) = as_value("inner");
    env.local_register(2) = as_value("outside");  // beyond this frame
    env.drop_local_registers(2);
    EXPECT_EQ(text(env.local_register(1)), "outer");
    EXPECT_TRUE(env.local_register(0).is_undefined());
    env.drop_local_registers(3);
    EXPECT_EQ(env.local_register_count(), 0);
}

}  // namespace script_environment_test

namespace script_environment_test {

TEST(ScriptEnvironmentPlayerTest, ObjectsAndEnvironmentsHoldTheirPlayerWeakly)
{
    smart_ptr<gameswf::player> p(new gameswf::player());
    smart_ptr<as_object> obj(new as_object(p.get_ptr()));
    as_environment env(p.get_ptr());
    EXPECT_EQ(obj->get_player(), p.get_ptr());
    EXPECT_EQ(env.get_player(), p.get_ptr());

    // "this" is the target when it is a character, else null.
    smart_ptr<FakeClip> clip(new FakeClip(nullptr));
    as_environment::with_stack none;
    as_value out;
    env.set_target(clip.get_ptr());
    env.get_variable(swf_string("THIS"), none, &out);
    EXPECT_EQ(out.to_object(), clip.get_ptr());
    env.set_target(obj.get_ptr());
    env.get_variable(swf_string("this"), none, &out);
    EXPECT_TRUE(out.is_null());

    p = nullptr;
    EXPECT_EQ(obj->get_player(), nullptr);
    EXPECT_EQ(env.get_player(), nullptr);
    env.get_variable(swf_string("this"), none, &out);
    EXPECT_TRUE(out.is_undefined());
}

}  // namespace script_environment_test
