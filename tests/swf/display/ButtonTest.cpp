// Buttons: records read from DefineButton and DefineButton2 with their
// condition actions and DefineButtonSound, state changes by mouse events
// through the movie root with the actions run in the parent, key
// conditions, a disabled and a hit-only button, bounds per state, and
// damaged tags read within their bounds.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "SwfWriter/SwfMovie.h"
#include "SwfWriter/SwfText.h"
#include "swf/avm1/action_buffer.h"
#include "swf/display/button_character_definition.h"
#include "swf/display/button_character_instance.h"
#include "swf/display/event_id.h"
#include "swf/display/generic_character.h"
#include "swf/display/sprite_instance.h"
#include "swf/movie_def_impl.h"
#include "swf/root.h"
#include "swf/script/as_environment.h"
#include "swf/script/as_value.h"
#include "swf/script/player.h"
#include "swf/shape/ShapeBytes.h"
#include "swf/swf_file.h"
#include "swf/tag_loader.h"
#include "swf/text/rect.h"

namespace button_test {

using namespace gameswf;

std::vector<std::string> g_ran;

// The value a written SetVariable action list stores, and the object the
// actions ran in.
void recordButtonAction(const action_buffer& buffer, as_environment* env)
{
    const char* bytes = reinterpret_cast<const char*>(buffer.data());
    if (bytes == nullptr || buffer.get_length() < 8) {
        g_ran.push_back("?");
        return;
    }
    const std::string name(bytes + 4);
    const std::string value(bytes + 4 + name.size() + 1 + 4);
    as_object* target = env != nullptr ? env->get_target() : nullptr;
    const bool inRoot = target != nullptr && target->is(AS_SPRITE);
    g_ran.push_back(value + (inRoot ? "" : "@elsewhere"));
}

smart_ptr<movie_def_impl> readButtonMovie(player* p, const std::vector<uint8_t>& bytes)
{
    register_standard_tag_loaders();
    smart_ptr<movie_def_impl> def(new movie_def_impl(p));
    def->set_url("button.swf");
    def->read(swf_file::open_memory_copy(bytes.data(), int(bytes.size())));
    def->wait_until_loaded(60000);
    return def;
}

constexpr uint16_t kEnterKey = 13 << 9;
constexpr uint16_t kLetterAKey = 65 << 9;

// A 200 x 100 movie with a button named "btn" at (10, 10) pixels: up red,
// over green, down blue (each 40 x 20 pixels), its hit area the same
// rectangle; condition actions for press, release, roll out, release
// outside, the enter key and key code 65.
std::vector<uint8_t> buttonMovie(bool defineButton1 = false, bool hitOnly = false, bool unknownRecord = false)
{
    swfwriter::Movie m;
    m.setFrameSize(swfwriter::Rect::pixels(0, 0, 200, 100));
    const auto box = swfwriter::Rect::pixels(0, 0, 40, 20);
    const uint16_t red = m.defineRectangle(box, swfwriter::Rgba{255, 0, 0, 255});
    const uint16_t green = m.defineRectangle(box, swfwriter::Rgba{0, 255, 0, 255});
    const uint16_t blue = m.defineRectangle(box, swfwriter::Rgba{0, 0, 255, 255});
    std::vector<swfwriter::ButtonRecord> records;
    auto rec = [&](uint16_t id, bool up, bool over, bool down, bool hit) {
        swfwriter::ButtonRecord r;
        r.characterId = id;
        r.up = up;
        r.over = over;
        r.down = down;
        r.hitTest = hit;
        r.depth = uint16_t(records.size() + 1);
        records.push_back(r);
    };
    if (hitOnly) {
        rec(red, false, false, false, true);
    } else {
        rec(red, true, false, false, true);
        rec(green, false, true, false, false);
        rec(blue, false, false, true, false);
    }
    if (unknownRecord) {
        rec(999, true, true, true, false);
    }
    const uint16_t id = m.takeId();
    if (defineButton1) {
        m.tag(swfwriter::kDefineButton,
              swfwriter::defineButtonPayload(id, records, swfwriter::setVariableActions("ran", "release")));
    } else {
        std::vector<swfwriter::ButtonCondAction> actions = {
            {0x0004, swfwriter::setVariableActions("ran", "press")},
            {0x0008, swfwriter::setVariableActions("ran", "release")},
            {0x0002, swfwriter::setVariableActions("ran", "rollout")},
            {0x0040, swfwriter::setVariableActions("ran", "outside")},
            {kEnterKey, swfwriter::setVariableActions("ran", "enter")},
            {kLetterAKey, swfwriter::setVariableActions("ran", "keyA")},
        };
        m.tag(swfwriter::kDefineButton2, swfwriter::defineButton2Payload(id, records, actions));
    }
    swfwriter::Placement p;
    p.characterId = id;
    p.name = "btn";
    p.matrix = swfwriter::Matrix::translate(200, 200);
    m.placeObject2(p);
    m.showFrame();
    return m.bytes();
}

class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        install_clip_makers();
        generic_character::install_instance_maker();
        sprite_instance::set_action_runner(&recordButtonAction);
        g_ran.clear();
        player_ = new player;
    }
    void TearDown() override
    {
        sprite_instance::set_action_runner(nullptr);
        root_ = nullptr;
        def_ = nullptr;
        player_ = nullptr;
    }

    void load(const std::vector<uint8_t>& bytes)
    {
        def_ = readButtonMovie(player_.get(), bytes);
        ASSERT_TRUE(def_->is_load_complete());
        root_ = def_->make_root();
        ASSERT_TRUE(root_);
        player_->set_active_root(root_.get());
    }

    button_character_instance* button()
    {
        as_value v;
        root_->get_root_movie()->get_member(swf_string("btn"), &v);
        as_object* obj = v.to_object();
        return dynamic_cast<button_character_instance*>(obj);
    }

    // The pointer at a pixel of the movie with the button down or up: the
    // host hands the root the object under it.
    void pointer(int x, int y, bool down)
    {
        character* hit = nullptr;
        root_->get_root_movie()->topmost_mouse_target(float(x) * 20.0f, float(y) * 20.0f, &hit);
        root_->set_topmost_entity(hit);
        root_->set_mouse_state(x, y, down ? 1 : 0);
        root_->advance(0.0f);
    }

    smart_ptr<player> player_;
    smart_ptr<movie_def_impl> def_;
    smart_ptr<root> root_;
};

TEST_F(ButtonTest, DefineButton2RecordsAndActionsAreRead)
{
    load(buttonMovie());
    button_character_instance* b = button();
    ASSERT_NE(b, nullptr);
    auto* def = dynamic_cast<button_character_definition*>(b->definition());
    ASSERT_NE(def, nullptr);
    ASSERT_EQ(def->records.size(), 3u);
    EXPECT_TRUE(def->records[0].up && def->records[0].hit_test && !def->records[0].over);
    EXPECT_TRUE(def->records[1].over && !def->records[1].up);
    EXPECT_TRUE(def->records[2].down);
    EXPECT_EQ(def->records[2].depth, 3);
    ASSERT_EQ(def->actions.size(), 6u);
    const uint16_t conditions[] = {0x0004, 0x0008, 0x0002, 0x0040, kEnterKey, kLetterAKey};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(def->actions[i].conditions, conditions[i]);
        ASSERT_EQ(def->actions[i].actions.size(), 1u);
        EXPECT_EQ(def->actions[i].actions[0]->data()[def->actions[i].actions[0]->get_length() - 1], 0);
    }
    EXPECT_EQ(b->record_objects().size(), 3u);
    for (const auto& r : b->record_objects()) {
        EXPECT_TRUE(r);
    }
    EXPECT_TRUE(b->has_key_press_action());
}

TEST_F(ButtonTest, MouseEventsThroughTheRootChangeStatesAndRunActionsInTheParent)
{
    load(buttonMovie());
    button_character_instance* b = button();
    ASSERT_NE(b, nullptr);
    struct Step {
        int x, y;
        bool down;
        int state;
        std::vector<std::string> ran;
    };
    const std::vector<Step> steps = {
        {100, 80, false, button_character_instance::UP, {}},
        {20, 15, false, button_character_instance::OVER, {}},
        {20, 15, true, button_character_instance::DOWN, {"press"}},
        {20, 15, false, button_character_instance::OVER, {"release"}},
        {100, 80, false, button_character_instance::UP, {"rollout"}},
        {20, 15, false, button_character_instance::OVER, {}},
        {20, 15, true, button_character_instance::DOWN, {"press"}},
        {100, 80, true, button_character_instance::OVER, {}}, // drag out
        {100, 80, false, button_character_instance::UP, {"outside"}},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        g_ran.clear();
        pointer(steps[i].x, steps[i].y, steps[i].down);
        EXPECT_EQ(b->get_mouse_state(), steps[i].state);
        EXPECT_EQ(g_ran, steps[i].ran);
    }
}

TEST_F(ButtonTest, KeyConditionsMatchTheirKeyCodes)
{
    load(buttonMovie());
    button_character_instance* b = button();
    ASSERT_NE(b, nullptr);
    struct Case {
        int key;
        std::vector<std::string> ran;
    };
    const std::vector<Case> cases = {{13, {"enter"}}, {65, {"keyA"}}, {27, {}}, {66, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        g_ran.clear();
        EXPECT_EQ(b->on_event(event_id(event_id::KEY_PRESS, uint8_t(c.key))), !c.ran.empty());
        EXPECT_EQ(g_ran, c.ran);
        EXPECT_EQ(b->get_mouse_state(), button_character_instance::UP);
    }
}

TEST_F(ButtonTest, DefineButtonRunsItsActionsOnReleaseOnly)
{
    load(buttonMovie(true));
    button_character_instance* b = button();
    ASSERT_NE(b, nullptr);
    for (uint8_t ev : {event_id::PRESS, event_id::ROLL_OVER, event_id::ROLL_OUT, event_id::RELEASE_OUTSIDE}) {
        EXPECT_FALSE(b->on_event(event_id(ev)));
    }
    EXPECT_TRUE(g_ran.empty());
    EXPECT_TRUE(b->on_event(event_id(event_id::RELEASE)));
    EXPECT_EQ(g_ran, std::vector<std::string>{"release"});
    EXPECT_FALSE(b->has_key_press_action());
}

TEST_F(ButtonTest, DisabledButtonIsNeverHitButStillDraws)
{
    load(buttonMovie());
    button_character_instance* b = button();
    ASSERT_NE(b, nullptr);
    character* hit = nullptr;
    EXPECT_TRUE(b->topmost_mouse_target(400, 300, &hit));
    EXPECT_EQ(hit, b);
    EXPECT_TRUE(b->wants_hand_cursor());
    // Another letter case reaches the same flag.
    b->set_member(swf_string("ENABLED"), as_value(false));
    as_value v;
    ASSERT_TRUE(b->get_member(swf_string("enabled"), &v));
    EXPECT_FALSE(v.to_bool());
    EXPECT_FALSE(b->topmost_mouse_target(400, 300, &hit));
    EXPECT_FALSE(b->wants_hand_cursor());
    rect r;
    b->bounds(&r);
    EXPECT_FLOAT_EQ(r.m_x_min, 200);
    EXPECT_FLOAT_EQ(r.m_x_max, 1000);
}

TEST_F(ButtonTest, BoundsFollowTheStateAndAHitOnlyButtonShowsNothing)
{
    load(buttonMovie(false, true));
    button_character_instance* b = button();
    ASSERT_NE(b, nullptr);
    character* hit = nullptr;
    EXPECT_TRUE(b->topmost_mouse_target(400, 300, &hit));
    EXPECT_FALSE(b->topmost_mouse_target(1400, 300, &hit));
    for (int state : {0, 1, 2}) {
        b->set_mouse_state(state);
        EXPECT_FLOAT_EQ(b->width(), 0.0f);
    }
}

TEST_F(ButtonTest, ARecordOfAnUnknownCharacterStaysEmpty)
{
    load(buttonMovie(false, false, true));
    button_character_instance* b = button();
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->record_objects().size(), 4u);
    EXPECT_FALSE(b->record_objects()[3]);
    b->display();
    b->advance(true, 0.03f);
    rect r;
    b->bounds(&r);
    EXPECT_FLOAT_EQ(r.m_x_max - r.m_x_min, 800.0f);
}

TEST_F(ButtonTest, ButtonSoundsAreReadAndKept)
{
    swfwriter::Movie m;
    swfwriter::Sound s;
    s.sampleCount = 4;
    s.data.assign(8, 0);
    const uint16_t soundId = m.defineSound(s);
    const uint16_t rectId = m.defineRectangle(swfwriter::Rect::pixels(0, 0, 4, 4), swfwriter::Rgba{});
    swfwriter::ButtonRecord r;
    r.characterId = rectId;
    r.up = true;
    const uint16_t id = m.takeId();
    m.tag(swfwriter::kDefineButton2, swfwriter::defineButton2Payload(id, {r}, {}));
    swfwriter::ButtonSound sounds[4];
    sounds[1].soundId = soundId;
    sounds[1].loops = 3;
    sounds[1].inPoint = 7;
    sounds[1].hasEnvelope = true;
    sounds[1].envelope = {{1, 2, 3}, {4, 5, 6}};
    sounds[3].soundId = soundId;
    sounds[3].stop = true;
    m.tag(swfwriter::kDefineButtonSound, swfwriter::defineButtonSoundPayload(id, sounds));
    m.tag(swfwriter::kDefineButtonSound, swfwriter::defineButtonSoundPayload(999, sounds));
    m.showFrame();
    load(m.bytes());
    auto* def = dynamic_cast<button_character_definition*>(def_->lookup_character(id));
    ASSERT_NE(def, nullptr);
    ASSERT_TRUE(def->sounds);
    EXPECT_EQ(def->sounds->entries[0].sound_id, 0);
    const auto& e = def->sounds->entries[1];
    EXPECT_EQ(e.sound_id, soundId);
    EXPECT_TRUE(e.info.has_loops);
    EXPECT_EQ(e.info.loop_count, 3);
    EXPECT_EQ(e.info.in_point, 7u);
    ASSERT_EQ(e.info.envelope.size(), 2u);
    EXPECT_EQ(e.info.envelope[1].right_level, 6);
    EXPECT_TRUE(def->sounds->entries[3].info.stop_playback);
}

// What a test tag stream needs of a movie.
class BareMovie : public movie_definition_sub {
public:
    BareMovie() : movie_definition_sub(weak_ptr<player>()) {}
};

TEST_F(ButtonTest, DamagedButtonTagsAreReadWithinTheirBounds)
{
    swfwriter::ButtonRecord r;
    r.characterId = 1;
    r.up = r.over = true;
    r.blendMode = 3;
    const std::vector<uint8_t> good = swfwriter::defineButton2Payload(
        5, {r, r}, {{0x0008, swfwriter::setVariableActions("a", "b")}, {kEnterKey, {0x96, 0xFF, 0xFF, 0}}});
    smart_ptr<BareMovie> movie(new BareMovie);
    std::mt19937 random(71);
    for (size_t cut = 0; cut <= good.size(); ++cut) {
        for (int mutation = 0; mutation < 4; ++mutation) {
            std::vector<uint8_t> bytes(good.begin(), good.begin() + long(cut));
            if (mutation > 0 && !bytes.empty()) {
                bytes[random() % bytes.size()] = uint8_t(random());
            }
            for (int code : {7, 34}) {
                shape_test::TagStream tag(code, bytes);
                smart_ptr<button_character_definition> def(new button_character_definition(weak_ptr<player>()));
                if (tag.in()->get_tag_bytes_left() >= 2) {
                    tag.in()->read_u16();
                }
                def->read(tag.in(), code, movie.get());
                EXPECT_LE(tag.in()->get_position(), tag.in()->get_tag_end_position());
                EXPECT_LE(def->records.size(), bytes.size());
                for (const auto& a : def->actions) {
                    EXPECT_LE(a.actions[0]->get_length(), int(bytes.size()) + 1);
                }
            }
        }
    }
}

} // namespace button_test
