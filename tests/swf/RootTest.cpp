// The movie root: the cap on one tick's time, frame stepping with
// remainders, the load event after the flash variables, the mouse-button
// event sequences, collection cycles at their interval, dragging within
// bounds, and a whole written movie played into a recording render handler.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "SwfWriter/SwfMovie.h"
#include "SwfWriter/SwfStandIns.h"
#include "display/DisplayTestDoubles.h"
#include "swf/classes/listener.h"
#include "swf/display/generic_character.h"
#include "swf/display/sprite_instance.h"
#include "swf/movie_def_impl.h"
#include "swf/root.h"
#include "swf/script/as_c_function.h"
#include "swf/script/as_value.h"
#include "swf/script/call_record.h"
#include "swf/script/player.h"
#include "swf/script/player_services.h"
#include "swf/shape/shape_character_def.h"
#include "swf/swf_file.h"
#include "swf/tag_loader.h"
#include "swf/text/matrix.h"

namespace root_test {

using namespace gameswf;
using display_test::Log;
using display_test::RecordingCharacter;

// The loaders a whole movie needs, whatever the standard set holds.
void registerRootTestLoaders()
{
    register_standard_tag_loaders();
    register_movie_tag_loaders();
    register_frame_tag_loaders();
    register_shape_tag_loaders();
    register_bitmap_tag_loaders();
    register_display_list_tag_loaders();
}

smart_ptr<movie_def_impl> readWritten(player* p, const std::vector<uint8_t>& bytes)
{
    registerRootTestLoaders();
    smart_ptr<movie_def_impl> def(new movie_def_impl(p));
    def->set_url("written.swf");
    def->read(swf_file::open_memory_copy(bytes.data(), int(bytes.size())));
    def->wait_until_loaded(60000);
    return def;
}

// A movie of `frames` frames at 31 fps; frame 0 places a 10x10 pixel
// rectangle sprite named "box" at (100, 0) pixels.
std::vector<uint8_t> boxMovie(int frames)
{
    swfwriter::Movie m;
    m.setFrameRate(31);
    m.setFrameSize(swfwriter::Rect::pixels(0, 0, 200, 100));
    const uint16_t rectId = m.defineRectangle(swfwriter::Rect::pixels(0, 0, 10, 10), swfwriter::Rgba{255, 0, 0, 255});
    const uint16_t spriteId = m.defineSpriteOf(rectId);
    swfwriter::Placement p;
    p.characterId = spriteId;
    p.name = "box";
    p.matrix = swfwriter::Matrix::translate(2000, 0);
    m.placeObject2(p);
    for (int i = 0; i < frames; ++i) {
        m.showFrame();
    }
    return m.bytes();
}

std::vector<std::string> g_loadSeen;

void recordLoad(const call_record& fn)
{
    if (fn.this_ptr == nullptr) {
        g_loadSeen.push_back("no this");
        return;
    }
    as_value a;
    as_value b;
    fn.this_ptr->get_member(swf_string("a"), &a);
    fn.this_ptr->get_member(swf_string("b"), &b);
    g_loadSeen.push_back(a.to_string().str() + "," + b.to_string().str());
}

class RootTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        install_clip_makers();
        generic_character::install_instance_maker();
        player_ = new player;
        def_ = readWritten(player_.get(), boxMovie(10));
        ASSERT_TRUE(def_->is_load_complete());
        ASSERT_FALSE(def_->load_failed());
        root_ = def_->make_root();
        ASSERT_TRUE(root_);
        player_->set_active_root(root_.get());
    }
    void TearDown() override
    {
        root_ = nullptr;
        def_ = nullptr;
        player_ = nullptr;
    }

    sprite_instance* movie() { return root_->get_root_movie(); }
    character* box()
    {
        as_value v;
        movie()->get_member(swf_string("box"), &v);
        as_object* obj = v.to_object();
        return obj != nullptr && obj->is(AS_CHARACTER) ? static_cast<character*>(obj) : nullptr;
    }

    smart_ptr<player> player_;
    smart_ptr<movie_def_impl> def_;
    smart_ptr<root> root_;
};

TEST_F(RootTest, MakeRootPlacesFrameZeroAndSetsTheClock)
{
    EXPECT_EQ(200, root_->pixel_width());
    EXPECT_EQ(100, root_->pixel_height());
    EXPECT_FLOAT_EQ(1.0f, root_->pixel_scale());
    EXPECT_FLOAT_EQ(1.0f / 31.0f, root_->get_frame_time());
    ASSERT_NE(nullptr, box()) << "frame 0 is placed before the first advance";
    EXPECT_EQ(root_.get(), box()->get_root());
    as_value version;
    ASSERT_TRUE(movie()->get_member(swf_string("$version"), &version));
    EXPECT_STREQ(movie_def_impl::player_version_text(), version.to_cstr());
    EXPECT_EQ(movie(), player_root_movie(player_.get()));
}

TEST_F(RootTest, OneTickIsCappedAndFramesStepWithRemainders)
{
    struct Case {
        const char* name;
        bool catchUp;
        std::vector<float> ticks;
        int frame;          // the movie's frame afterwards
        float remainder;    // seconds kept
    };
    const float ft = 1.0f / 31.0f;
    const std::vector<Case> cases = {
        // 0.5 s counts as 0.1 s: three frame advances (the first one of a
        // clip does not move it), 0.1 - 3/31 kept.
        {"capped catch-up", true, {0.5f}, 2, 0.1f - 3 * ft},
        {"catch-up 0.1", true, {0.1f}, 2, 0.1f - 3 * ft},
        {"catch-up short ticks", true, {0.02f, 0.02f, 0.02f}, 0, 0.06f - 1 * ft},
        {"below a frame", true, {0.01f}, 0, 0.01f},
        {"one advance per step", false, {0.1f, 0.1f}, 1, std::fmod(std::fmod(0.1f - ft, ft) + 0.1f - ft, ft)},
        {"negative tick", true, {-1.0f}, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        smart_ptr<root> r(def_->make_root());
        player_->set_catch_up_frames(c.catchUp);
        for (float t : c.ticks) {
            r->advance(t);
        }
        EXPECT_EQ(c.frame, r->get_root_movie()->current_frame());
        EXPECT_NEAR(c.remainder, r->get_time_remainder(), 1e-5);
    }
}

TEST_F(RootTest, LoadEventReachesTheMovieOnceAfterTheFlashVariables)
{
    g_loadSeen.clear();
    player_->set_startup_variables(swf_string("a=1,b=two words,broken"));
    player_->set_catch_up_frames(true);
    movie()->set_member(swf_string("onLoad"),
                        as_value(static_cast<as_object*>(new as_c_function(player_.get(), &recordLoad))));
    root_->advance(0.01f);
    EXPECT_TRUE(g_loadSeen.empty()) << "no frame step yet";
    EXPECT_FALSE(root_->load_event_fired());
    for (int i = 0; i < 5; ++i) {
        root_->advance(0.05f);
    }
    EXPECT_EQ(std::vector<std::string>({"1,two words"}), g_loadSeen);
    EXPECT_TRUE(root_->load_event_fired());
}

TEST_F(RootTest, MouseButtonSequences)
{
    Log log;
    smart_ptr<RecordingCharacter> a(new RecordingCharacter(player_.get(), nullptr, "a", &log));
    smart_ptr<RecordingCharacter> b(new RecordingCharacter(player_.get(), nullptr, "b", &log));
    smart_ptr<RecordingCharacter> l(new RecordingCharacter(player_.get(), nullptr, "l", &log));
    struct Step {
        char over;  // 'a', 'b' or 0 for nothing under the pointer
        bool down;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        Log events;
    };
    const std::vector<Case> cases = {
        {"press and release",
         {{'a', false}, {'a', true}, {'a', false}},
         {"a:onRollOver", "l:onMouseDown", "a:onSetFocus", "a:onPress", "l:onMouseUp", "a:onRelease"}},
        {"release outside",
         {{'a', false}, {'a', true}, {'b', true}, {'b', false}, {'b', false}},
         {"a:onRollOver", "l:onMouseDown", "a:onSetFocus", "a:onPress", "a:onDragOut", "l:onMouseUp",
          "a:onRelease_Outside", "b:onRollOver"}},
        {"roll over and out",
         {{'a', false}, {'b', false}, {0, false}, {0, false}},
         {"a:onRollOver", "a:onRollOut", "b:onRollOver", "b:onRollOut"}},
        {"drag out and over",
         {{'a', false}, {'a', true}, {0, true}, {'a', true}, {'a', false}},
         {"a:onRollOver", "l:onMouseDown", "a:onSetFocus", "a:onPress", "a:onDragOut", "a:onDragOver",
          "l:onMouseUp", "a:onRelease"}},
        {"press on nothing",
         {{0, false}, {0, true}, {0, false}},
         {"l:onMouseDown", "l:onMouseUp"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        smart_ptr<root> r(def_->make_root());
        r->get_mouse_listeners()->add_member(l.get());
        log.clear();
        for (const Step& s : c.steps) {
            r->set_topmost_entity(s.over == 'a' ? a.get() : s.over == 'b' ? b.get() : nullptr);
            r->set_mouse_state(5, 5, s.down ? 1 : 0);
            r->advance(0.0f);
        }
        EXPECT_EQ(c.events, log);
    }
}

TEST_F(RootTest, CollectionCyclesRunEveryTenthAdvance)
{
    player_->set_catch_up_frames(true);
    std::vector<int> collectedAt;
    for (int i = 1; i <= 101; ++i) {
        smart_ptr<as_object> garbage(new as_object(player_.get()));
        player_->register_alive(garbage.get());
        weak_ptr<as_object> watch(garbage.get());
        garbage = nullptr;
        root_->advance(root_->get_frame_time() * 1.001f);
        if (watch.expired()) {
            collectedAt.push_back(i);
        }
    }
    EXPECT_EQ(std::vector<int>({10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 101}), collectedAt);
    EXPECT_EQ(0, root_->get_advance_count());
    EXPECT_NE(nullptr, box()) << "what the movie shows survives";
}

TEST_F(RootTest, DragFollowsThePointerWithinBounds)
{
    ASSERT_NE(nullptr, box());
    struct Case {
        const char* name;
        float parentScale;
        bool lockCenter;
        bool bounded;
        int mouseX, mouseY;  // pixels, after the drag began at (10, 10)
        float x, y;          // the box's translation afterwards (twips)
    };
    const std::vector<Case> cases = {
        {"offset kept", 1, false, false, 50, 20, 2800, 200},
        {"clamped right", 1, false, true, 50, 20, 2000, 200},
        {"clamped left top", 1, false, true, -100, -100, 0, 0},
        {"lock centre", 1, true, true, 30, 40, 600, 800},
        {"scaled parent", 2, true, true, 30, 40, 300, 400},
        {"scaled parent clamped", 2, true, true, 300, 300, 2000, 1000},
        {"singular parent", 0, true, false, 30, 40, 600, 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        character* b = box();
        matrix start;
        start.m_[0][2] = 2000;
        b->set_matrix(start);
        matrix parent;
        parent.m_[0][0] = c.parentScale;
        parent.m_[1][1] = c.parentScale;
        movie()->set_matrix(parent);
        root_->set_mouse_state(10, 10, 0);
        root::drag_state drag;
        drag.dragged = b;
        drag.lock_center = c.lockCenter;
        drag.bounded = c.bounded;
        drag.x_min = 0;
        drag.x_max = 2000;
        drag.y_min = 0;
        drag.y_max = 1000;
        root_->set_drag_state(drag);
        root_->set_mouse_state(c.mouseX, c.mouseY, 0);
        root_->advance(0.0f);
        EXPECT_FLOAT_EQ(c.x, b->get_matrix().m_[0][2]);
        EXPECT_FLOAT_EQ(c.y, b->get_matrix().m_[1][2]);
        movie()->stop_drag();
        EXPECT_EQ(nullptr, root_->get_drag_state().dragged.get());
    }

    // A dragged object taken off the display list ends the drag.
    root::drag_state drag;
    drag.dragged = box();
    root_->set_drag_state(drag);
    smart_ptr<character> gone(box());
    movie()->remove_child(gone.get());
    root_->advance(0.0f);
    EXPECT_EQ(nullptr, root_->get_drag_state().dragged.get());
}

TEST_F(RootTest, OnMouseMoveHandlersJoinAndLeaveTheMouseListeners)
{
    character* b = box();
    ASSERT_NE(nullptr, b);
    ASSERT_TRUE(b->is(AS_SPRITE));
    b->set_member(swf_string("onMouseMove"),
                  as_value(static_cast<as_object*>(new as_c_function(player_.get(), &recordLoad))));
    EXPECT_EQ(1, root_->get_mouse_listeners()->live_count());
    b->set_member(swf_string("onMouseMove"), as_value(3.0));
    EXPECT_EQ(0, root_->get_mouse_listeners()->live_count());
    as_value stored;
    ASSERT_TRUE(b->get_member(swf_string("onMouseMove"), &stored));
    EXPECT_EQ(3.0, stored.to_number());
}

TEST_F(RootTest, WithoutItsPlayerTheRootKeepsItsFrame)
{
    player_->set_catch_up_frames(true);
    root_->advance(0.1f);
    const int frame = movie()->current_frame();
    player_->set_active_root(nullptr);
    smart_ptr<sprite_instance> keepMovie(movie());
    player_ = nullptr;
    root_->advance(0.1f);
    root_->advance(0.1f);
    EXPECT_EQ(frame, keepMovie->current_frame());
}

TEST(RootShortMovieTest, FramesThatNeverLoadedPlayWithoutTags)
{
    install_clip_makers();
    smart_ptr<player> p(new player);
    p->set_catch_up_frames(true);
    swfwriter::Damage damage;
    damage.frameCount = 5;
    smart_ptr<movie_def_impl> def;
    {
        swfwriter::Movie written;
        written.setFrameRate(31);
        const uint16_t rectId = written.defineRectangle(swfwriter::Rect::pixels(0, 0, 10, 10), swfwriter::Rgba{});
        swfwriter::Placement place;
        place.characterId = rectId;
        written.placeObject2(place);
        written.showFrame();
        written.showFrame();
        def = readWritten(p.get(), written.bytes(damage));
    }
    ASSERT_TRUE(def->is_load_complete());
    ASSERT_EQ(5, def->total_frames());
    ASSERT_LT(def->loaded_frame_count(), 5);
    smart_ptr<root> r(def->make_root());
    ASSERT_TRUE(r);
    std::vector<int> frames;
    for (int i = 0; i < 7; ++i) {
        r->advance(r->get_frame_time() * 1.001f);
        frames.push_back(r->get_root_movie()->current_frame());
    }
    EXPECT_EQ(std::vector<int>({0, 1, 2, 3, 4, 0, 1}), frames);
    r->get_root_movie()->goto_frame(4);
    EXPECT_EQ(4, r->get_root_movie()->current_frame());
}

// Records what a whole movie draws.
class CountingRenderHandler : public render_handler {
public:
    void begin_frame(uint32_t, int, int, int, int, float, float, float, float) override { ++frames; }
    void end_frame() override { ++endedFrames; }
    void set_fill_color(int, const rgba& c) override { colours[c.to_word()]++; }
    void draw_triangle_strip(const int16_t*, int count) override { vertices += count; }
    void draw_triangles(const int16_t*, int count) override { vertices += count; }

    int frames = 0;
    int endedFrames = 0;
    int vertices = 0;
    std::map<uint32_t, int> colours;
};

bool rootTestViewer(character* instance, shape_character_def::instance_view* view)
{
    view->world_matrix = instance->world_matrix();
    view->world_cxform = instance->world_cxform();
    view->blend_mode = instance->get_blend_mode();
    view->ratio = instance->get_ratio();
    return true;
}

TEST(RootWholeMovieTest, TheBotMoviePlaysIntoARecordingRenderHandler)
{
    install_clip_makers();
    generic_character::install_instance_maker();
    shape_character_def::set_instance_viewer(&rootTestViewer);
    smart_ptr<player> p(new player);
    p->set_catch_up_frames(true);
    smart_ptr<movie_def_impl> def = readWritten(p.get(), swfwriter::standInMovie("bot"));
    ASSERT_TRUE(def->is_load_complete());
    ASSERT_FALSE(def->load_failed());
    smart_ptr<root> r(def->make_root());
    ASSERT_TRUE(r);
    p->set_active_root(r.get());

    // The class-linked symbol shown as the host does: an instance on the
    // root movie's display list.
    character_def* bot = def->lookup_export(swf_string("Bot"));
    ASSERT_NE(nullptr, bot);
    smart_ptr<character> shown(bot->create_instance(r->get_root_movie(), 0));
    ASSERT_TRUE(shown);
    ASSERT_TRUE(r->get_root_movie()->get_display_list().add_display_object(shown.get(), 1, true, cxform(),
                                                                             matrix(), 0, 0, 0));
    as_value idle;
    ASSERT_TRUE(shown->get_member(swf_string("idledown"), &idle));
    ASSERT_NE(nullptr, idle.to_object());
    ASSERT_TRUE(idle.to_object()->is(AS_SPRITE));
    sprite_instance* idleDown = static_cast<sprite_instance*>(idle.to_object());
    EXPECT_EQ(4, idleDown->frame_count());

    CountingRenderHandler handler;
    display_test::ScopedRenderHandler scoped(&handler);
    // The host's clock: 31 frames a second whatever the movie says.
    r->set_frame_time(1.0f / 31.0f);
    std::vector<int> frames;
    for (int i = 0; i < 6; ++i) {
        r->advance(1.0f / 31.0f + 0.0001f);
        r->display();
        frames.push_back(idleDown->current_frame());
    }
    EXPECT_EQ(6, handler.frames);
    EXPECT_EQ(6, handler.endedFrames);
    EXPECT_GT(handler.vertices, 0);
    EXPECT_FALSE(handler.colours.empty());
    EXPECT_EQ(std::vector<int>({0, 1, 2, 3, 0, 1}), frames);
    shape_character_def::set_instance_viewer(nullptr);
}

TEST(RootWholeMovieTest, MutatedMoviesPlayOrFailWithoutHarm)
{
    install_clip_makers();
    generic_character::install_instance_maker();
    shape_character_def::set_instance_viewer(&rootTestViewer);
    const std::vector<uint8_t> original = swfwriter::standInMovie("bot");
    ASSERT_GT(original.size(), 64u);
    CountingRenderHandler handler;
    display_test::ScopedRenderHandler scoped(&handler);
    uint32_t state = 12345;
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return state >> 8;
    };
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        std::vector<uint8_t> bytes = original;
        const int changes = 1 + int(next() % 6);
        for (int i = 0; i < changes; ++i) {
            // The 8-byte file header stays, so the tags are what is damaged.
            bytes[8 + next() % (bytes.size() - 8)] = uint8_t(next());
        }
        smart_ptr<player> p(new player);
        p->set_catch_up_frames(true);
        smart_ptr<movie_def_impl> def = readWritten(p.get(), bytes);
        ASSERT_TRUE(def->is_load_complete());
        smart_ptr<root> r(def->make_root());
        ASSERT_TRUE(r);
        p->set_active_root(r.get());
        if (character_def* bot = def->lookup_export(swf_string("Bot"))) {
            smart_ptr<character> shown(bot->create_instance(r->get_root_movie(), 0));
            if (shown) {
                r->get_root_movie()->get_display_list().add_display_object(shown.get(), 1, true, cxform(), matrix(),
                                                                           0, 0, 0);
            }
        }
        for (int i = 0; i < 5; ++i) {
            r->advance(r->get_frame_time() * 1.001f);
            r->display();
        }
        EXPECT_EQ(handler.frames, handler.endedFrames);
    }
    shape_character_def::set_instance_viewer(nullptr);
}

}  // namespace root_test
