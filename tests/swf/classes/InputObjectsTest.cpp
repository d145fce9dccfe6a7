// Key, Mouse, Selection and the flash.Events markers called as scripts call
// them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClassCallSupport.h"
#include "ClassMovieSupport.h"
#include "swf/classes/as_key.h"
#include "swf/render_handler.h"
#include "swf/script/as_c_function.h"
#include "swf/script/call_record.h"

namespace input_objects_test {

using namespace gameswf;
using namespace class_call;

std::vector<std::string>& inputSeen()
{
    static std::vector<std::string> seen;
    return seen;
}

void inputRecordCall(const call_record& fn)
{
    as_value name;
    if (fn.this_ptr != nullptr)
        fn.this_ptr->get_member("label", &name);
    inputSeen().push_back(std::string(name.to_string().c_str()));
}

class CursorRecorder : public render_handler {
public:
    void set_cursor_kind(int kind) override { kinds.push_back(kind); }
    std::vector<int> kinds;
};

class InputObjectsTest : public ::testing::Test {
protected:
    void SetUp() override { inputSeen().clear(); }

    as_object* global(const char* name) { return memberOf(player_->get_global(), name).to_object(); }
    smart_ptr<as_object> recorder(const char* label, const char* handler)
    {
        smart_ptr<as_object> obj = new as_object(player_.get());
        obj->set_member("label", as_value(label));
        obj->set_member(handler, as_value(&inputRecordCall));
        return obj;
    }

    smart_ptr<player> player_ = new player();
    as_environment env_{player_.get()};
};

TEST_F(InputObjectsTest, KeyStateIsNeverWritten)
{
    as_object* key = global("Key");
    ASSERT_NE(key, nullptr);
    EXPECT_TRUE(key->is(AS_KEY));
    struct Case {
        const char* label;
        const char* method;
        std::vector<as_value> args;
        const char* result; // to_string of the answer
    };
    const Case cases[] = {
        {"space is not down", "isDown", {memberOf(key, "SPACE")}, "false"},
        {"a code beyond the table", "isDown", {as_value(300)}, "false"},
        {"a negative code", "isDown", {as_value(-1)}, "false"},
        {"no argument", "isDown", {}, "undefined"},
        {"the last code", "getCode", {}, "0"},
        {"no last character", "getAscii", {}, "undefined"},
        {"toggles", "isToggled", {as_value(20)}, "false"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textOf(callMethod(key, c.method, env_, c.args)), c.result) << c.label;
    // Called on another object a Key method does nothing.
    smart_ptr<as_object> plain = new as_object(player_.get());
    EXPECT_TRUE(callValue(memberOf(key, "getCode"), plain.get(), env_, {}).is_undefined());
}

TEST_F(InputObjectsTest, KeyListenersHaveNoDuplicates)
{
    as_key* key = static_cast<as_key*>(global("Key"));
    smart_ptr<as_object> a = new as_object(player_.get());
    callMethod(key, "addListener", env_, {as_value(a.get())});
    callMethod(key, "addListener", env_, {as_value(a.get())});
    EXPECT_EQ(key->listeners().live_count(), 1);
    callMethod(key, "removeListener", env_, {as_value(a.get())});
    EXPECT_EQ(key->listeners().live_count(), 0);
}

TEST_F(InputObjectsTest, MouseHidesAndShowsTheCursorAndHearsTheButtons)
{
    as_object* mouse = global("Mouse");
    ASSERT_NE(mouse, nullptr);
    EXPECT_TRUE(mouse->is(AS_MOUSE));

    CursorRecorder cursor;
    render_handler* old = s_render_handler;
    s_render_handler = &cursor;
    callMethod(mouse, "hide", env_);
    callMethod(mouse, "show", env_);
    s_render_handler = old;
    EXPECT_EQ(cursor.kinds, (std::vector<int>{3, 2}));

    class_movie::BoxMovie movie(player_.get());
    smart_ptr<as_object> down = recorder("down", "onMouseDown");
    down->set_member("onMouseUp", as_value(&inputRecordCall));
    EXPECT_FALSE(callMethod(mouse, "removeListener", env_, {as_value(down.get())}).to_bool());
    callMethod(mouse, "addListener", env_, {as_value(down.get())});
    callMethod(mouse, "addListener", env_, {as_value(down.get())});
    EXPECT_EQ(movie.movie_root->get_mouse_listeners()->live_count(), 1);

    movie.movie_root->set_mouse_state(5, 5, 1);
    movie.movie_root->advance(0.0f);
    movie.movie_root->set_mouse_state(5, 5, 0);
    movie.movie_root->advance(0.0f);
    EXPECT_EQ(inputSeen(), (std::vector<std::string>{"down", "down"}));

    EXPECT_TRUE(callMethod(mouse, "removeListener", env_, {as_value(down.get())}).to_bool());
    EXPECT_FALSE(callMethod(mouse, "removeListener", env_).to_bool());
    smart_ptr<as_object> plain = new as_object(player_.get());
    EXPECT_FALSE(callValue(memberOf(mouse, "removeListener"), plain.get(), env_, {as_value(down.get())}).to_bool());
}

TEST_F(InputObjectsTest, SetFocusTellsAClipAndStoresNothing)
{
    class_movie::BoxMovie movie(player_.get());
    as_object* selection = global("Selection");
    ASSERT_NE(selection, nullptr);
    EXPECT_TRUE(selection->is(AS_SELECTION));
    character* box = movie.box();
    ASSERT_NE(box, nullptr);
    box->set_member("label", as_value("box"));
    box->set_member("onSetFocus", as_value(&inputRecordCall));

    env_.set_target(movie.movie());
    EXPECT_FALSE(callMethod(selection, "setFocus", env_, {as_value("nothing")}).to_bool());
    EXPECT_TRUE(callMethod(selection, "setFocus", env_, {as_value("box")}).to_bool());
    EXPECT_TRUE(callMethod(selection, "setFocus", env_, {as_value(box)}).to_bool());
    smart_ptr<as_object> plain = new as_object(player_.get());
    EXPECT_FALSE(callMethod(selection, "setFocus", env_, {as_value(plain.get())}).to_bool());
    EXPECT_TRUE(callMethod(selection, "setFocus", env_).is_undefined());
    EXPECT_EQ(inputSeen(), (std::vector<std::string>{"box", "box"}));
    EXPECT_EQ(movie.movie_root->get_focus(), nullptr);
}

TEST_F(InputObjectsTest, EventMarkers)
{
    as_object* events = memberOf(player_->get_global(), "flash.Events").to_object();
    ASSERT_NE(events, nullptr);
    EXPECT_TRUE(events->is(AS_EVENT));
    as_object* mouseEvent = memberOf(events, "MouseEvent").to_object();
    ASSERT_NE(mouseEvent, nullptr);
    EXPECT_TRUE(mouseEvent->is(AS_MOUSE_EVENT));
    EXPECT_EQ(textOf(memberOf(mouseEvent, "CLICK")), "click");
}

} // namespace input_objects_test
