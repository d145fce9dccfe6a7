#include "swf/script/as_c_function.h"
#include "swf/script/as_environment.h"
#include "swf/script/as_object.h"
#include "swf/script/as_value.h"
#include "swf/script/builtin_methods.h"
#include "swf/script/call_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace script_object_test {

using gameswf::as_object;
using gameswf::as_value;
using gameswf::swf_string;
using gameswf::smart_ptr;

// Table 0 as the player fills it with the members every object answers.
struct ScriptObjectTest : ::testing::Test {
    void SetUp() override {
        gameswf::member_table& t = *gameswf::builtin_methods(gameswf::BUILTIN_OBJECT_METHODS);
        t[swf_string("addProperty")] = as_value(gameswf::as_object_addproperty);
        t[swf_string("registerClass")] = as_value(gameswf::as_object_registerclass);
        t[swf_string("hasOwnProperty")] = as_value(gameswf::as_object_hasownproperty);
        t[swf_string("watch")] = as_value(gameswf::as_object_watch);
        t[swf_string("unwatch")] = as_value(gameswf::as_object_unwatch);
        t[swf_string("addEventListener")] = as_value(gameswf::as_object_addeventlistener);
    }
    void TearDown() override { gameswf::clear_builtin_methods(); }

    // Calls obj's method with the arguments, as a script would.
    static as_value callMethod(as_object* obj, const char* name, const std::vector<as_value>& args) {
        gameswf::as_environment env(nullptr);
        for (size_t i = args.size(); i > 0; --i) {
            env.push(args[i - 1]);
        }
        as_value method;
        obj->get_member(swf_string(name), &method);
        as_value result;
        as_value::call_function(&result, method, &env, as_value(obj), int(args.size()), env.get_top_index());
        return result;
    }
};

std::string text(const as_value& v) {
    return v.to_string().c_str();
}

as_value get(as_object* obj, const char* name) {
    as_value v;
    obj->get_member(swf_string(name), &v);
    return v;
}

TEST_F(ScriptObjectTest, MembersIgnoreCaseAndKeepTheirFirstSpelling)
{
    smart_ptr<as_object> obj(new as_object(nullptr));
    obj->set_member(swf_string("Speed"), as_value(1.0));
    obj->set_member(swf_string("SPEED"), as_value(2.0));
    ASSERT_EQ(obj->member_count(), 1u);
    EXPECT_EQ(std::string(obj->members().begin()->first.c_str()), "Speed");
    EXPECT_EQ(get(obj.get_ptr(), "speed").to_number(), 2);
    EXPECT_TRUE(get(obj.get_ptr(), "missing").is_undefined());
}

TEST_F(ScriptObjectTest, BuiltInsShadowOwnMembers)
{
    smart_ptr<as_object> obj(new as_object(nullptr));
    obj->set_member(swf_string("watch"), as_value(5.0));
    EXPECT_TRUE(obj->has_own_member(swf_string("watch")));
    EXPECT_TRUE(get(obj.get_ptr(), "WATCH").to_function() != nullptr);
    // hasOwnProperty counts neither built-ins nor the prototype.
    smart_ptr<as_object> proto(new as_object(nullptr));
    proto->set_member(swf_string("inherited"), as_value(1.0));
    obj->set_proto(proto.get_ptr());
    obj->set_member(swf_string("own"), as_value(1.0));
    struct Case {
        const char* name;
        int nargs;
        bool own;
    };
    const Case cases[] = {{"own", 1, true}, {"OWN", 1, true}, {"inherited", 1, false}, {"unwatch", 1, false},
                          {"own", 2, false}, {"own", 0, false}};
    for (const Case& c : cases) {
        std::vector<as_value> args(size_t(c.nargs), as_value(c.name));
        EXPECT_EQ(callMethod(obj.get_ptr(), "hasOwnProperty", args).to_bool(), c.own) << c.name << c.nargs;
    }
}

std::vector<std::string> watchLog;
void recordingWatch(const gameswf::call_record& fn) {
    std::string line;
    for (int i = 0; i < fn.nargs; ++i) {
        line += text(fn.arg(i)) + ";";
    }
    watchLog.push_back(line);
    fn.result->set_number(fn.arg(2).to_number() * 2);
}

void silentWatch(const gameswf::call_record& fn) {
    (void)fn;
}

TEST_F(ScriptObjectTest, WatchCallbacksSeeNameOldNewAndUserDataAndDecideTheValue)
{
    smart_ptr<as_object> obj(new as_object(nullptr));
    obj->set_member(swf_string("hp"), as_value(10.0));
    EXPECT_TRUE(callMethod(obj.get_ptr(), "watch", {as_value("HP"), as_value(recordingWatch), as_value("u")})
                    .to_bool());
    watchLog.clear();
    obj->set_member(swf_string("hp"), as_value(4.0));
    ASSERT_EQ(watchLog.size(), 1u);
    EXPECT_EQ(watchLog[0], "hp;10;4;u;");
    EXPECT_EQ(get(obj.get_ptr(), "hp").to_number(), 8);

    // A read-only member keeps its value, but the callback runs first.
    as_value locked(1.0);
    locked.set_flags(gameswf::AS_READ_ONLY);
    obj->set_own_member(swf_string("hp"), locked);
    obj->set_member(swf_string("hp"), as_value(3.0));
    EXPECT_EQ(watchLog.size(), 2u);
    EXPECT_EQ(get(obj.get_ptr(), "hp").to_number(), 1);

    // A callback that returns nothing makes the write store undefined.
    obj->watch(swf_string("mp"), as_value(silentWatch).to_function(), as_value());
    obj->set_member(swf_string("mp"), as_value(9.0));
    EXPECT_TRUE(obj->has_own_member(swf_string("mp")));
    EXPECT_TRUE(get(obj.get_ptr(), "mp").is_undefined());

    EXPECT_FALSE(callMethod(obj.get_ptr(), "watch", {as_value("x")}).to_bool());
    EXPECT_FALSE(callMethod(obj.get_ptr(), "watch", {as_value("x"), as_value(2.0)}).to_bool());
    EXPECT_TRUE(callMethod(obj.get_ptr(), "unwatch", {as_value("MP")}).to_bool());
    EXPECT_FALSE(callMethod(obj.get_ptr(), "unwatch", {as_value("mp")}).to_bool());
    obj->set_member(swf_string("mp"), as_value(9.0));
    EXPECT_EQ(get(obj.get_ptr(), "mp").to_number(), 9);
}

TEST_F(ScriptObjectTest, EnumerationSkipsHiddenMembersUntilTheyAreRewritten)
{
    smart_ptr<as_object> obj(new as_object(nullptr));
    as_value hidden(1.0);
    hidden.set_flags(gameswf::AS_DONT_ENUM);
    obj->set_own_member(swf_string("a"), hidden);
    obj->set_own_member(swf_string("b"), hidden);
    gameswf::as_value_stack stack;
    obj->enumerate(&stack);
    EXPECT_EQ(stack.height(), 0);
    obj->set_member(swf_string("A"), as_value(2.0));
    obj->enumerate(&stack);
    ASSERT_EQ(stack.height(), 1);
    EXPECT_EQ(text(stack.top(0)), "a");
}

as_object* lastThis = nullptr;
double lastSet = 0;
void answerHundred(const gameswf::call_record& fn) {
    lastThis = fn.this_ptr;
    fn.result->set_number(100);
}
void rememberSet(const gameswf::call_record& fn) {
    lastThis = fn.this_ptr;
    lastSet = fn.arg(0).to_number();
}

TEST_F(ScriptObjectTest, PropertiesOnThePrototypeActOnTheAskingObject)
{
    smart_ptr<as_object> proto(new as_object(nullptr));
    smart_ptr<as_object> obj(new as_object(nullptr));
    obj->set_proto(proto.get_ptr());
    EXPECT_TRUE(
        callMethod(proto.get_ptr(), "addProperty", {as_value("level"), as_value(answerHundred), as_value(rememberSet)})
            .to_bool());
    EXPECT_FALSE(callMethod(proto.get_ptr(), "addProperty", {as_value("x"), as_value(answerHundred)}).to_bool());
    as_value stored;
    ASSERT_TRUE(proto->get_own_member(swf_string("level"), &stored));
    EXPECT_EQ(stored.get_flags(), uint32_t(gameswf::AS_DONT_ENUM));

    lastThis = nullptr;
    EXPECT_EQ(get(obj.get_ptr(), "LEVEL").to_number(), 100);
    EXPECT_EQ(lastThis, obj.get_ptr());
    lastThis = nullptr;
    obj->set_member(swf_string("level"), as_value(7.0));
    EXPECT_EQ(lastThis, obj.get_ptr());
    EXPECT_EQ(lastSet, 7);
    EXPECT_FALSE(obj->has_own_member(swf_string("level")));
    // The property value found reads through the getter on conversion.
    EXPECT_EQ(text(get(obj.get_ptr(), "level")), "100");
    EXPECT_STREQ(get(obj.get_ptr(), "level").typeof_name(), "number");
}

TEST_F(ScriptObjectTest, PrototypeChainsAreFollowedAndCyclesEnd)
{
    smart_ptr<as_object> a(new as_object(nullptr));
    smart_ptr<as_object> b(new as_object(nullptr));
    smart_ptr<as_object> c(new as_object(nullptr));
    a->set_proto(b.get_ptr());
    b->set_proto(c.get_ptr());
    c->set_member(swf_string("deep"), as_value("yes"));
    EXPECT_EQ(text(get(a.get_ptr(), "deep")), "yes");
    as_value holder;
    EXPECT_TRUE(a->find_property(swf_string("deep"), &holder));
    EXPECT_EQ(holder.to_object(), a.get_ptr());
    EXPECT_FALSE(a->find_property(swf_string("none"), &holder));

    c->set_proto(a.get_ptr());  // a -> b -> c -> a
    EXPECT_FALSE(a->get_member(swf_string("none"), nullptr));
    EXPECT_FALSE(a->find_property(swf_string("none"), nullptr));
    a->set_member(swf_string("none"), as_value(1.0));
    EXPECT_TRUE(a->has_own_member(swf_string("none")));
    c->set_proto(nullptr);
}

void makeThing(const gameswf::call_record& fn) {
    (void)fn;
}
void makeOther(const gameswf::call_record& fn) {
    (void)fn;
}

TEST_F(ScriptObjectTest, ConstructionCopiesThePrototypeAndInstanceOfFollowsConstructors)
{
    as_value thing(makeThing);
    as_value other(makeOther);
    as_value protoValue;
    ASSERT_TRUE(thing.to_object()->get_member(swf_string("prototype"), &protoValue));
    EXPECT_EQ(protoValue.get_flags(), uint32_t(gameswf::AS_DONT_ENUM));
    protoValue.to_object()->set_member(swf_string("shared"), as_value(3.0));

    smart_ptr<as_object> obj(new as_object(nullptr));
    as_object* proto = obj->create_proto(thing);
    ASSERT_NE(proto, nullptr);
    EXPECT_EQ(obj->get_proto(), proto);
    EXPECT_EQ(get(obj.get_ptr(), "shared").to_number(), 3);
    EXPECT_TRUE(obj->has_own_member(swf_string("shared")));
    as_value ctor;
    ASSERT_TRUE(obj->get_constructor(&ctor));
    EXPECT_EQ(ctor.to_object(), thing.to_object());
    EXPECT_EQ(ctor.get_flags(), uint32_t(gameswf::AS_DONT_ENUM));

    EXPECT_TRUE(obj->instance_of(thing.to_function()));
    // Another native function wrapping the same routine matches too.
    EXPECT_TRUE(obj->instance_of(as_value(makeThing).to_function()));
    EXPECT_FALSE(obj->instance_of(other.to_function()));
    // Its prototype has no constructor member: every object is an Object.
    as_value objectCtor(gameswf::as_global_object_ctor);
    EXPECT_TRUE(obj->instance_of(objectCtor.to_function()));

    // Without a constructor member an object is an instance of "Object".
    smart_ptr<as_object> plain(new as_object(nullptr));
    EXPECT_TRUE(plain->instance_of(objectCtor.to_function()));
    EXPECT_FALSE(plain->instance_of(thing.to_function()));
    EXPECT_FALSE(plain->instance_of(nullptr));
}

TEST_F(ScriptObjectTest, RegisterClassNeedsACharacterTarget)
{
    smart_ptr<as_object> obj(new as_object(nullptr));
    EXPECT_FALSE(callMethod(obj.get_ptr(), "registerClass", {as_value("Linked"), as_value(makeThing)}).to_bool());
    EXPECT_FALSE(callMethod(obj.get_ptr(), "registerClass", {as_value("Linked")}).to_bool());
    EXPECT_TRUE(callMethod(obj.get_ptr(), "addEventListener", {as_value("a"), as_value(1.0)}).is_undefined());
}

TEST_F(ScriptObjectTest, DumpIndentsThePrototypeAndRestoresTheIndent)
{
    smart_ptr<as_object> obj(new as_object(nullptr));
    smart_ptr<as_object> proto(new as_object(nullptr));
    obj->set_proto(proto.get_ptr());
    obj->set_member(swf_string("n"), as_value(1.5));
    proto->set_member(swf_string("s"), as_value("t"));
    swf_string indent("> ");
    testing::internal::CaptureStdout();
    obj->dump(indent);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::string(indent.c_str()), "> ");
    EXPECT_NE(out.find(">   *** object 0x"), std::string::npos);
    EXPECT_NE(out.find(">   n: 1.5\n"), std::string::npos);
    EXPECT_NE(out.find(">     *** object 0x"), std::string::npos);
    EXPECT_NE(out.find(">     s: t\n"), std::string::npos);
}

}  // namespace script_object_test

namespace script_object_test {

TEST(ScriptObjectChainTest, LongChainsOfObjectsAreReleasedWithoutDeepRecursion)
{
    // A list and a prototype chain a script could build link by link.
    const int links = 300000;
    gameswf::weak_ptr<as_object> first;
    gameswf::weak_ptr<as_object> last;
    {
        smart_ptr<as_object> head(new as_object(nullptr));
        last = head.get_ptr();
        for (int i = 0; i < links; ++i) {
            smart_ptr<as_object> link(new as_object(nullptr));
            link->set_member(swf_string("next"), as_value(head.get_ptr()));
            link->set_proto(head.get_ptr());
            head = link;
        }
        first = head.get_ptr();
        EXPECT_FALSE(last.expired());
    }
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(last.expired());
}

}  // namespace script_object_test
