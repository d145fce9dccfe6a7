#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "swf/display/DisplayTestDoubles.h"
#include "swf/display/event_id.h"
#include "swf/script/as_environment.h"
#include "swf/script/as_object.h"
#include "swf/script/as_value.h"
#include "swf/script/call_record.h"

namespace clip_event_test {

using namespace gameswf;

struct HandlerCall {
    as_object* self;
    std::vector<std::string> args;
};

std::vector<HandlerCall>& handlerCalls()
{
    static std::vector<HandlerCall> calls;
    return calls;
}

void recordHandlerCall(const call_record& fn)
{
    HandlerCall call{fn.this_ptr, {}};
    for (int i = 0; i < fn.nargs; ++i) {
        call.args.push_back(fn.arg(i).to_string().c_str());
    }
    handlerCalls().push_back(call);
    fn.result->set_number(99);
}

class ClipEventTest : public ::testing::Test {
protected:
    void SetUp() override { handlerCalls().clear(); }

    smart_ptr<player> player_ = new player();
    as_environment env_{player_.get()};
};


TEST_F(ClipEventTest, HandlersAreMembersNamedAfterTheEvent)
{
    struct Case {
        const char* label;
        const char* member;
        as_value value;
        uint8_t event;
        bool found;
        size_t calls;
    };
    const Case cases[] = {
        {"a function under the event's name", "onPress", as_value(recordHandlerCall), event_id::PRESS, true, 1},
        {"the name's letter case is ignored", "ONRELEASE_OUTSIDE", as_value(recordHandlerCall),
         event_id::RELEASE_OUTSIDE, true, 1},
        {"the name without the underscore is another member", "onReleaseOutside", as_value(recordHandlerCall),
         event_id::RELEASE_OUTSIDE, false, 0},
        {"a member that holds no function is found and not called", "onEnterFrame", as_value(3),
         event_id::ENTER_FRAME, true, 0},
        {"no member", "onLoad", as_value(recordHandlerCall), event_id::UNLOAD, false, 0},
    };
    for (const Case& c : cases) {
        handlerCalls().clear();
        smart_ptr<as_object> target = new as_object(player_.get());
        target->set_member(swf_string(c.member), c.value);
        const int height = env_.height();
        EXPECT_EQ(dispatch_event(target.get(), &env_, event_id(c.event)), c.found) << c.label;
        EXPECT_EQ(handlerCalls().size(), c.calls) << c.label;
        EXPECT_EQ(env_.height(), height) << c.label;
        if (!handlerCalls().empty()) {
            EXPECT_EQ(handlerCalls()[0].self, target.get()) << c.label;
        }
    }
}

TEST_F(ClipEventTest, ArgumentsReachTheHandlerInOrderAndLeaveTheStack)
{
    smart_ptr<display_test::RecordingCharacter> clip;
    display_test::Log log;
    clip = new display_test::RecordingCharacter(player_.get(), nullptr, "clip", &log);
    // The double records on_event; the handler member itself is what the
    // dispatch calls.
    clip->set_member(swf_string("onData"), as_value(recordHandlerCall));
    env_.push(as_value("below"));
    const as_value args[] = {as_value("a"), as_value("b")};
    EXPECT_TRUE(dispatch_event(clip.get(), &env_, event_id(event_id::DATA, args, 2)));
    ASSERT_EQ(handlerCalls().size(), 1u);
    EXPECT_EQ(handlerCalls()[0].self, clip.get());
    EXPECT_EQ(handlerCalls()[0].args, (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(env_.height(), 1);
    EXPECT_EQ(std::string(env_.top(0).to_string().c_str()), "below");

    // Without an environment or a target nothing is called.
    EXPECT_TRUE(dispatch_event(clip.get(), nullptr, event_id(event_id::DATA, args, 2)));
    EXPECT_FALSE(dispatch_event(nullptr, &env_, event_id(event_id::DATA)));
    EXPECT_EQ(handlerCalls().size(), 1u);
}

}  // namespace clip_event_test
