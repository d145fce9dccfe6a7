// Movie clips: timelines looping, holding the last frame and stopping, goto
// forward and backward with state passes, the end callback, queued actions,
// members, host calls, hit tests, masks and duplication.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DisplayTestDoubles.h"
#include "swf/avm1/action_buffer.h"
#include "swf/display/generic_character.h"
#include "swf/display/sprite_definition.h"
#include "swf/display/sprite_instance.h"
#include "swf/script/as_c_function.h"
#include "swf/script/as_value.h"
#include "swf/script/call_record.h"
#include "swf/shape/canvas.h"

namespace sprite_instance_test {

using namespace gameswf;
using display_test::Log;
using display_test::RecordingRenderHandler;
using display_test::ScopedRenderHandler;
using display_test::TestDefinition;
using display_test::TestMovieDefinition;

// Places a character from a definition at a depth; logs each pass.
class LoggedPlaceTag : public execute_tag {
public:
    LoggedPlaceTag(Log* log, int id, int depth, const char* name, float x = 0)
        : log_(log), id_(id), depth_(depth), name_(name), x_(x)
    {
    }
    void run(character* sprite) override
    {
        log_->push_back(std::string("run:") + name_);
        place(sprite);
    }
    void run_state(character* sprite) override
    {
        log_->push_back(std::string("state:") + name_);
        place(sprite);
    }
    void undo(character* sprite, int frame) override
    {
        log_->push_back(std::string("undo:") + name_ + "@" + std::to_string(frame));
        sprite->remove_display_object(depth_, id_);
    }
    uint32_t placement_key() const override { return (uint32_t(depth_) << 16) | uint32_t(id_); }

private:
    void place(character* sprite)
    {
        matrix m;
        m.m_[0][2] = x_;
        sprite->add_display_object(id_, swf_string(name_), character::clip_event_list(), depth_, false, cxform(), m,
                                   0, 0, 0);
    }

    Log* log_;
    int id_;
    int depth_;
    const char* name_;
    float x_;
};

// Queues its action buffer, as DoAction does.
class QueueActionTag : public execute_tag {
public:
    explicit QueueActionTag(int length) : buffer_(std::vector<uint8_t>(size_t(length), 0)) {}
    void run(character* sprite) override { sprite->add_action_buffer(&buffer_); }
    bool is_action() const override { return true; }

private:
    action_buffer buffer_;
};

std::vector<int> g_ranBuffers;

void recordBufferRun(const action_buffer& buffer, as_environment*)
{
    g_ranBuffers.push_back(buffer.get_length());
}

std::vector<std::string> g_nativeArgs;

// A watch that refuses every new value of "enabled".
void keepDisabled(const call_record& fn)
{
    *fn.result = as_value(false);
}

void recordNativeCall(const call_record& fn)
{
    for (int i = 0; i < fn.nargs; ++i) {
        g_nativeArgs.push_back(fn.arg(i).to_string().str());
    }
    *fn.result = as_value("done");
}

std::vector<std::string> g_firstAdvance;

void logConstructEvent(const call_record&)
{
    g_firstAdvance.push_back("onConstruct");
}
void logClassConstructor(const call_record& fn)
{
    g_firstAdvance.push_back(fn.this_ptr != nullptr && fn.this_ptr->is(AS_SPRITE) ? "ctor(this clip)" : "ctor");
}
void logLoadEvent(const call_record&)
{
    g_firstAdvance.push_back("onLoad");
}

class SpriteInstanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        generic_character::install_instance_maker();
        install_clip_makers();
        g_ranBuffers.clear();
        g_nativeArgs.clear();
        sprite_instance::set_action_runner(&recordBufferRun);
        player_ = new player;
        movie_ = new TestMovieDefinition(player_.get(), 10);
        for (int id = 1; id <= 4; ++id) {
            movie_->characters[id] = new TestDefinition(player_.get());
        }
    }
    void TearDown() override { sprite_instance::set_action_runner(nullptr); }

    // A timeline of the given frames (each a list of tags) under the movie.
    smart_ptr<sprite_definition> timeline(const std::vector<std::vector<execute_tag*>>& frames,
                                          const std::vector<std::pair<int, const char*>>& labels = {})
    {
        smart_ptr<sprite_definition> def(new sprite_definition(player_.get(), movie_.get()));
        def->frame_count = int(frames.size());
        for (size_t f = 0; f < frames.size(); ++f) {
            for (const auto& label : labels) {
                if (label.first == int(f)) {
                    def->label_loading_frame(swf_string(label.second));
                }
            }
            for (execute_tag* tag : frames[f]) {
                def->append_frame_tag(tag);
            }
            def->count_loaded_frame();
        }
        return def;
    }

    // A top clip of a timeline with its first frame placed.
    smart_ptr<sprite_instance> clip(sprite_definition* def)
    {
        smart_ptr<sprite_instance> s(new sprite_instance(player_.get(), def, nullptr, nullptr, -1));
        s->run_frame_tags(0, false);
        return s;
    }

    // The ABC timeline: a at depth 1 in frame 0, b at 2 in frame 1, c at 3
    // in frame 2.
    smart_ptr<sprite_definition> abc()
    {
        return timeline({{new LoggedPlaceTag(&log_, 1, 1, "a")},
                         {new LoggedPlaceTag(&log_, 2, 2, "b")},
                         {new LoggedPlaceTag(&log_, 3, 3, "c")}});
    }

    static std::string children(sprite_instance* s)
    {
        std::string out;
        for (int i = 0; i < s->get_display_list().size(); ++i) {
            out += s->get_display_list().get_character(i)->get_name().c_str();
        }
        return out;
    }

    smart_ptr<player> player_;
    smart_ptr<TestMovieDefinition> movie_;
    Log log_;
};

TEST_F(SpriteInstanceTest, TimelinesLoopHoldStopAndEnd)
{
    struct Case {
        const char* name;
        bool loop;
        bool hold;
        int stopAfter;  // advances before stop(); -1 never
        std::vector<int> frames;
        std::vector<std::string> shown;
        bool reachedEnd;
    };
    const std::vector<Case> cases = {
        {"loop", true, false, -1, {0, 1, 2, 0, 1, 2}, {"a", "ab", "abc", "a", "ab", "abc"}, false},
        {"hold", true, true, -1, {0, 1, 2, 2, 2, 2}, {"a", "ab", "abc", "abc", "abc", "abc"}, false},
        {"once", false, false, -1, {0, 1, 2, 2, 2, 2}, {"a", "ab", "abc", "abc", "abc", "abc"}, true},
        {"stop", true, false, 3, {0, 1, 2, 0, 0, 0}, {"a", "ab", "abc", "abc", "abc", "abc"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        smart_ptr<sprite_definition> def = abc();
        smart_ptr<sprite_instance> s = clip(def.get());
        s->hold_last_frame = c.hold;
        int ended = 0;
        s->end_callback_armed = true;
        s->on_end = [&ended] { ++ended; };
        for (size_t i = 0; i < c.frames.size(); ++i) {
            if (int(i) == c.stopAfter) {
                s->set_play_state(1);
            }
            s->advance(c.loop, 1.0f / 31);
            EXPECT_EQ(c.frames[i], s->current_frame()) << "advance " << i;
            EXPECT_EQ(c.shown[i], children(s.get())) << "advance " << i;
        }
        EXPECT_EQ(c.reachedEnd, s->reached_end());
        EXPECT_EQ(c.stopAfter >= 0 ? 1 : 0, s->play_state());
        // The callback ran once at the first end and disarmed itself.
        EXPECT_EQ(c.stopAfter >= 0 ? 0 : 1, ended);
        EXPECT_EQ(c.stopAfter >= 0, s->end_callback_armed);
    }
}

TEST_F(SpriteInstanceTest, WrappingKeepsFrameZeroChildrenAtTheirFrameZeroPlacement)
{
    smart_ptr<sprite_definition> def = timeline({{new LoggedPlaceTag(&log_, 1, 1, "a", 40)},
                                                 {new LoggedPlaceTag(&log_, 2, 2, "b")}});
    smart_ptr<sprite_instance> s = clip(def.get());
    s->advance(true, 0);
    s->advance(true, 0);
    character* a = s->get_display_list().get_character(0);
    matrix moved;
    moved.m_[0][2] = 999;
    a->set_matrix(moved);
    s->advance(true, 0);
    EXPECT_EQ(0, s->current_frame());
    EXPECT_EQ("a", children(s.get()));
    EXPECT_EQ(a, s->get_display_list().get_character(0)) << "the same character is moved back";
    EXPECT_FLOAT_EQ(40, a->get_matrix().m_[0][2]);
}

TEST_F(SpriteInstanceTest, OneFrameLoopStaysAndCallsTheEndCallbackOnce)
{
    smart_ptr<sprite_definition> def = timeline({{new LoggedPlaceTag(&log_, 1, 1, "a")}});
    smart_ptr<sprite_instance> s = clip(def.get());
    int ended = 0;
    s->end_callback_armed = true;
    s->on_end = [&ended] { ++ended; };
    for (int i = 0; i < 5; ++i) {
        s->advance(true, 0);
        EXPECT_EQ(0, s->current_frame());
    }
    EXPECT_EQ(1, ended);
    EXPECT_FALSE(s->end_callback_armed);
    EXPECT_EQ(Log({"run:a"}), log_) << "frame 0 runs only when the clip is placed";
}

TEST_F(SpriteInstanceTest, GotoForwardRunsStatePassesAndBackwardUndoes)
{
    smart_ptr<sprite_definition> def = timeline({{new LoggedPlaceTag(&log_, 1, 1, "a")},
                                                 {new LoggedPlaceTag(&log_, 2, 2, "b")},
                                                 {new LoggedPlaceTag(&log_, 3, 3, "c")},
                                                 {new LoggedPlaceTag(&log_, 4, 4, "d")}},
                                                {{2, "Middle"}});
    smart_ptr<sprite_instance> s = clip(def.get());
    s->advance(true, 0);
    log_.clear();

    s->goto_frame(3);
    EXPECT_EQ(Log({"state:b", "state:c", "run:d"}), log_);
    EXPECT_EQ(3, s->current_frame());
    EXPECT_EQ(1, s->play_state());
    EXPECT_EQ("abcd", children(s.get()));

    log_.clear();
    s->goto_frame(0);
    EXPECT_EQ(Log({"undo:d@3", "undo:c@2", "undo:b@1", "run:a"}), log_);
    EXPECT_EQ("a", children(s.get()));

    log_.clear();
    s->set_play_state(0);
    s->goto_frame(0);
    EXPECT_TRUE(log_.empty()) << "a goto to the current frame only stops";
    EXPECT_EQ(1, s->play_state());

    s->set_play_state(0);
    s->goto_frame(4);
    s->goto_frame(-1);
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(1, s->play_state());
    EXPECT_EQ(0, s->current_frame());

    EXPECT_TRUE(s->goto_label(swf_string("middle")));
    EXPECT_EQ(2, s->current_frame());
    EXPECT_FALSE(s->goto_label(swf_string("nowhere")));
    EXPECT_EQ(2, s->current_frame());
}

TEST_F(SpriteInstanceTest, FirstAdvanceAppliesTheRegisteredClassThenLoads)
{
    g_firstAdvance.clear();
    smart_ptr<sprite_definition> def = abc();
    smart_ptr<as_function> ctor(new as_c_function(player_.get(), &logClassConstructor));
    ctor->set_member(swf_string("prototype"), as_value(new as_object(player_.get())));
    def->class_constructor = ctor.get();
    smart_ptr<sprite_instance> s = clip(def.get());
    s->set_member(swf_string("onConstruct"),
                  as_value(static_cast<as_object*>(new as_c_function(player_.get(), &logConstructEvent))));
    s->set_member(swf_string("onLoad"),
                  as_value(static_cast<as_object*>(new as_c_function(player_.get(), &logLoadEvent))));
    s->advance(true, 0);
    s->advance(true, 0);
    EXPECT_EQ(std::vector<std::string>({"onConstruct", "ctor(this clip)", "onLoad"}), g_firstAdvance);
    EXPECT_NE(nullptr, s->get_proto());
}

TEST_F(SpriteInstanceTest, GotoResetsReachedEnd)
{
    smart_ptr<sprite_definition> def = abc();
    smart_ptr<sprite_instance> s = clip(def.get());
    for (int i = 0; i < 4; ++i) {
        s->advance(false, 0);
    }
    ASSERT_TRUE(s->reached_end());
    s->goto_frame(7);
    EXPECT_FALSE(s->reached_end());
}

TEST_F(SpriteInstanceTest, QueuedActionsRunAfterTheFrameAndGotoActionsAtTheNextAdvance)
{
    smart_ptr<sprite_definition> def = timeline({{new QueueActionTag(1)}, {new QueueActionTag(2)},
                                                 {new QueueActionTag(3)}});
    smart_ptr<sprite_instance> s = clip(def.get());
    EXPECT_TRUE(g_ranBuffers.empty()) << "frame 0's actions wait for the first advance";
    s->advance(true, 0);
    EXPECT_EQ(std::vector<int>({1}), g_ranBuffers);
    s->advance(true, 0);
    EXPECT_EQ(std::vector<int>({1, 2}), g_ranBuffers);

    g_ranBuffers.clear();
    s->goto_frame(0);
    EXPECT_TRUE(g_ranBuffers.empty());
    s->advance(true, 0);
    EXPECT_EQ(std::vector<int>({1, 1}), g_ranBuffers) << "the goto's list first, then the action list";
}

TEST_F(SpriteInstanceTest, CallFrameActionsByLabelTextOrNumber)
{
    std::vector<std::vector<execute_tag*>> frames;
    for (int f = 0; f < 6; ++f) {
        frames.push_back({new QueueActionTag(f + 1)});
    }
    smart_ptr<sprite_definition> def = timeline(frames, {{2, "go"}});
    smart_ptr<sprite_instance> s = clip(def.get());
    s->advance(true, 0);
    g_ranBuffers.clear();

    struct Case {
        as_value spec;
        int ranLength;  // 0: nothing runs
    };
    const std::vector<Case> cases = {
        {as_value("5"), 6}, {as_value(5.0), 5}, {as_value("GO"), 3}, {as_value(1.0), 1},
        {as_value(0.0), 0}, {as_value(7.0), 0}, {as_value("9"), 0},  {as_value(2.9), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spec.to_string().c_str());
        g_ranBuffers.clear();
        s->call_frame(c.spec);
        EXPECT_EQ(c.ranLength == 0 ? std::vector<int>() : std::vector<int>({c.ranLength}), g_ranBuffers);
    }
    EXPECT_EQ(0, s->current_frame()) << "calling a frame's actions does not move the clip";
}

TEST_F(SpriteInstanceTest, MembersFramesChildrenAndEnabled)
{
    smart_ptr<sprite_definition> def = abc();
    smart_ptr<sprite_instance> s = clip(def.get());
    as_value v;
    ASSERT_TRUE(s->get_member(swf_string("currentframe"), &v));
    EXPECT_EQ(1, v.to_int());
    ASSERT_TRUE(s->get_member(swf_string("TotalFrames"), &v));
    EXPECT_EQ(3, v.to_int());
    ASSERT_TRUE(s->get_member(swf_string("_framesloaded"), &v));
    EXPECT_EQ(3, v.to_int());
    ASSERT_TRUE(s->get_member(swf_string("A"), &v)) << "children are found ignoring case";
    EXPECT_EQ(s->get_display_list().get_character(0), v.to_object());
    EXPECT_FALSE(s->get_member(swf_string("zz"), &v));
    EXPECT_STREQ("movieclip", s->typeof_name());

    // A nested clip with a press handler takes the mouse until an ancestor
    // is disabled.
    movie_->characters[5] = def.get();
    character* inner = s->add_display_object(5, swf_string("inner"), character::clip_event_list(), 9, false,
                                             cxform(), matrix(), 0, 0, 0);
    ASSERT_NE(nullptr, inner);
    ASSERT_TRUE(inner->is(AS_SPRITE));
    sprite_instance* innerClip = static_cast<sprite_instance*>(inner);
    innerClip->set_member(swf_string("onPress"), as_value(1.0));
    EXPECT_TRUE(innerClip->can_handle_mouse_event());
    innerClip->delete_own_member(swf_string("onPress"));
    EXPECT_FALSE(innerClip->can_handle_mouse_event());
    innerClip->set_member(swf_string("onRollOut"), as_value(1.0));
    EXPECT_TRUE(innerClip->can_handle_mouse_event()) << "\"onRollout\" finds onRollOut";
    s->set_member(swf_string("enabled"), as_value(0.0));
    ASSERT_TRUE(s->get_member(swf_string("enabled"), &v));
    EXPECT_FALSE(v.to_bool());
    EXPECT_FALSE(innerClip->can_handle_mouse_event());
    EXPECT_FALSE(s->has_own_member(swf_string("enabled"))) << "the flag is no ordinary member";
    s->set_member(swf_string("enabled"), as_value(true));
    EXPECT_TRUE(innerClip->can_handle_mouse_event());

    // A watch on "enabled" decides the value the flag takes.
    ASSERT_TRUE(innerClip->watch(swf_string("enabled"), new as_c_function(player_.get(), &keepDisabled), as_value()));
    innerClip->set_member(swf_string("enabled"), as_value(true));
    EXPECT_FALSE(innerClip->can_handle_mouse_event());
    EXPECT_FALSE(innerClip->has_own_member(swf_string("enabled")));
}

TEST_F(SpriteInstanceTest, HostCallsPassArgumentsInOrderAndReadVariables)
{
    smart_ptr<sprite_definition> def = abc();
    smart_ptr<sprite_instance> s = clip(def.get());
    s->set_member(swf_string("f"), as_value(static_cast<as_object*>(new as_c_function(player_.get(), &recordNativeCall))));

    EXPECT_STREQ("done", s->call_method("f", "%d%s", 5, "x"));
    EXPECT_EQ(std::vector<std::string>({"5", "x"}), g_nativeArgs);

    g_nativeArgs.clear();
    const uint16_t wide[] = {'h', 0xE9, 0};
    EXPECT_STREQ("done", s->call_method("f", "a%f%ls%q", 2.5, wide));
    EXPECT_EQ(std::vector<std::string>({"2.5", "h\xC3\xA9"}), g_nativeArgs);

    g_nativeArgs.clear();
    const as_value values[] = {as_value("first"), as_value(2.0)};
    EXPECT_STREQ("done", s->call_method_values("f", values, 2));
    EXPECT_EQ(std::vector<std::string>({"first", "2"}), g_nativeArgs);
    EXPECT_STREQ("undefined", s->call_method("missing", ""));

    s->set_variable("greeting", "hello");
    EXPECT_STREQ("hello", s->get_variable("greeting"));
    s->set_variable_wide("wide", wide);
    EXPECT_STREQ("h\xC3\xA9", s->get_variable("wide"));
    s->set_variable(nullptr, "x");
    s->set_variable("x", nullptr);
    EXPECT_STREQ("undefined", s->get_variable("x"));
}

TEST_F(SpriteInstanceTest, HitTestsBoundsEdgesAndTheMouseTarget)
{
    smart_ptr<sprite_definition> def = abc();
    smart_ptr<sprite_instance> s = clip(def.get());
    // Child a: 0..200 x 0..100 twips, so 0..10 x 0..5 pixels.
    EXPECT_TRUE(s->hit_test(false, 10, 5));
    EXPECT_TRUE(s->hit_test(false, 0, 0));
    EXPECT_FALSE(s->hit_test(false, 10.5f, 5));
    EXPECT_FALSE(s->hit_test(true, 5, 5)) << "no render handler, no shape test";

    character* hit = nullptr;
    ASSERT_TRUE(s->topmost_mouse_target(50, 50, &hit));
    EXPECT_EQ(s->get_display_list().get_character(0), hit);
    s->set_member(swf_string("onRelease"), as_value(1.0));
    ASSERT_TRUE(s->topmost_mouse_target(50, 50, &hit));
    EXPECT_EQ(s.get(), hit) << "a clip with a handler takes the mouse for its children";
    EXPECT_FALSE(s->topmost_mouse_target(5000, 50, &hit));
    s->set_visible(false);
    EXPECT_FALSE(s->topmost_mouse_target(50, 50, &hit));
}

TEST_F(SpriteInstanceTest, DisplayAdvancesOnceFirstAndDrawsTheMaskAroundTheChildren)
{
    Log draws;
    for (auto& entry : movie_->characters) {
        static_cast<TestDefinition*>(entry.second.get())->log = &draws;
    }
    smart_ptr<sprite_definition> def = abc();
    smart_ptr<sprite_instance> s = clip(def.get());
    smart_ptr<sprite_definition> maskDef = timeline({{new LoggedPlaceTag(&log_, 4, 1, "m")}});
    smart_ptr<sprite_instance> mask = clip(maskDef.get());
    mask->set_visible(false);
    s->set_mask(mask.get());

    RecordingRenderHandler handler(&draws);
    ScopedRenderHandler scoped(&handler);
    EXPECT_FALSE(s->advanced_once());
    s->display();
    EXPECT_TRUE(s->advanced_once());
    EXPECT_EQ(Log({"begin_submit_mask", "draw:m", "end_submit_mask", "draw:a", "disable_mask"}), draws);
    EXPECT_FALSE(mask->visible());

    draws.clear();
    mask = nullptr;
    s->set_mask(nullptr);
    s->display();
    EXPECT_EQ(Log({"draw:a"}), draws);
}

TEST_F(SpriteInstanceTest, DumpNamesUnnamedChildren)
{
    smart_ptr<sprite_definition> def = timeline({{new LoggedPlaceTag(&log_, 1, 1, "a"),
                                                  new LoggedPlaceTag(&log_, 2, 2, "")}});
    smart_ptr<sprite_instance> s = clip(def.get());
    swf_string indent("  ");
    testing::internal::CaptureStdout();
    s->dump(indent);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, out.find("  *** movieclip 0x"));
    EXPECT_NE(std::string::npos, out.find("  *** displaylist ***\n  a\n  <noname>\n"));
    EXPECT_EQ(swf_string("  "), indent);
}

TEST_F(SpriteInstanceTest, DuplicateGetsItsOwnCanvasWithTheSameDrawing)
{
    smart_ptr<sprite_definition> def = abc();
    smart_ptr<sprite_instance> s = clip(def.get());
    movie_->characters[5] = def.get();
    character* child = s->add_display_object(5, swf_string("kid"), character::clip_event_list(), 7, false,
                                             cxform(), matrix(), 0, 0, 0);
    ASSERT_NE(nullptr, child);
    sprite_instance* kid = static_cast<sprite_instance*>(child);
    canvas* drawing = kid->get_canvas();
    ASSERT_NE(nullptr, drawing);
    EXPECT_EQ(drawing, kid->get_canvas()) << "made once";
    drawing->set_line_style(20, rgba(255, 0, 0, 255));
    drawing->move_to(0, 0);
    drawing->line_to(400, 0);
    EXPECT_EQ(16384, kid->get_display_list().get_character(kid->get_display_list().size() - 1)->get_depth());

    character* copy = kid->clone_display_object(swf_string("copy"), 8);
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(0, copy->get_id());
    EXPECT_EQ(copy, s->get_display_list().get_character(s->get_display_list().size() - 1));
    canvas* copied = static_cast<sprite_instance*>(copy)->get_canvas();
    ASSERT_NE(nullptr, copied);
    EXPECT_NE(drawing, copied);
    EXPECT_EQ(drawing->paths.size(), copied->paths.size());
    EXPECT_EQ(drawing->line_styles.size(), copied->line_styles.size());

    kid->clear_canvas();
    EXPECT_LT(kid->get_display_list().get_character(kid->get_display_list().size() - 1)->get_depth(), 16384);

    EXPECT_EQ(nullptr, s->clone_display_object(swf_string("x"), 3)) << "a clip without a parent has no copy";
}

TEST_F(SpriteInstanceTest, UnknownIdsPlaceNothingAndASelfPlacingSpriteStops)
{
    smart_ptr<sprite_definition> def = abc();
    smart_ptr<sprite_instance> s = clip(def.get());
    EXPECT_EQ(nullptr, s->add_display_object(77, swf_string("x"), character::clip_event_list(), 5, false, cxform(),
                                             matrix(), 0, 0, 0));
    EXPECT_EQ("a", children(s.get()));

    smart_ptr<sprite_definition> self = timeline({{new LoggedPlaceTag(&log_, 9, 1, "self")}});
    movie_->characters[9] = self.get();
    smart_ptr<sprite_instance> top = clip(self.get());
    int depth = 0;
    character* ch = top.get();
    while (ch != nullptr && ch->is(AS_SPRITE)) {
        ch = static_cast<sprite_instance*>(ch)->get_display_list().get_character(0);
        ++depth;
    }
    EXPECT_LE(depth, character::MAX_NESTING_DEPTH + 1);
    EXPECT_GE(depth, 2);
}

}  // namespace sprite_instance_test
