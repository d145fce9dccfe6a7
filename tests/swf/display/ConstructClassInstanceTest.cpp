#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "swf/display/DisplayTestDoubles.h"
#include "swf/display/construct_class_instance.h"
#include "swf/display/generic_character.h"
#include "swf/script/as_c_function.h"
#include "swf/script/as_value.h"
#include "swf/script/call_record.h"
#include "swf/script/player.h"

namespace construct_class_instance_test {

using namespace gameswf;

std::vector<std::string> g_calls;

void onConstructEvent(const call_record&)
{
    g_calls.push_back("onConstruct");
}

void classConstructor(const call_record& fn)
{
    g_calls.push_back(fn.this_ptr != nullptr && fn.this_ptr->is(AS_CHARACTER) ? "ctor(this instance)" : "ctor");
}

// A definition that names a class for its instances (a movie does so
// through the classes of its script block).
class ClassDefinition : public display_test::TestDefinition {
public:
    explicit ClassDefinition(player* p) : TestDefinition(p) {}
    as_function* find_class_constructor(character*) override
    {
        ++asked;
        return constructor.get();
    }
    smart_ptr<as_function> constructor;
    int asked = 0;
};

class ConstructClassInstance : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    smart_ptr<player> player_ = new player();
    smart_ptr<ClassDefinition> def_ = new ClassDefinition(player_.get());
};

TEST_F(ConstructClassInstance, AClassGivesPrototypeThisAndRunsTheConstructor)
{
    def_->constructor = new as_c_function(player_.get(), &classConstructor);
    smart_ptr<as_object> prototype = new as_object(player_.get());
    def_->constructor->set_member(swf_string("prototype"), as_value(prototype.get()));
    smart_ptr<generic_character> instance = new generic_character(def_.get(), player_.get(), nullptr, 1);
    instance->set_member(swf_string("onConstruct"),
                         as_value(static_cast<as_object*>(new as_c_function(player_.get(), &onConstructEvent))));

    construct_class_instance(def_.get(), instance.get());

    EXPECT_EQ(def_->asked, 1);
    EXPECT_EQ(def_->class_constructor.get(), def_->constructor.get());
    EXPECT_EQ(instance->get_this_override(), instance.get());
    ASSERT_NE(instance->get_proto(), nullptr);
    // Event handlers run in the root movie's environment; this player has no
    // root, so onConstruct finds none and only the constructor runs (the
    // clip tests see both, in order).
    EXPECT_EQ(g_calls, (std::vector<std::string>{"ctor(this instance)"}));
}

TEST_F(ConstructClassInstance, WithoutAClassOnlyTheQuestionIsAsked)
{
    smart_ptr<generic_character> instance = new generic_character(def_.get(), player_.get(), nullptr, 1);
    instance->set_member(swf_string("onConstruct"),
                         as_value(static_cast<as_object*>(new as_c_function(player_.get(), &onConstructEvent))));
    as_object* protoBefore = instance->get_proto();

    construct_class_instance(def_.get(), instance.get());
    construct_class_instance(nullptr, instance.get());
    construct_class_instance(def_.get(), nullptr);

    EXPECT_EQ(def_->asked, 1);
    EXPECT_EQ(def_->class_constructor.get(), nullptr);
    EXPECT_EQ(instance->get_this_override(), nullptr);
    EXPECT_EQ(instance->get_proto(), protoBefore);
    EXPECT_TRUE(g_calls.empty());
}

} // namespace construct_class_instance_test
