#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "swf/display/DisplayTestDoubles.h"
#include "swf/display/generic_character.h"
#include "swf/script/as_value.h"

namespace character_test {

using namespace gameswf;
using display_test::Log;
using display_test::TestDefinition;

matrix rotatedScaled(float degrees, float xs, float ys, float tx, float ty)
{
    matrix m;
    m.set_scale_rotation(xs, ys, degrees * 3.1415927f / 180.0f);
    m.m_[0][2] = tx;
    m.m_[1][2] = ty;
    return m;
}

double member(character* ch, const char* name)
{
    as_value v;
    EXPECT_TRUE(ch->get_member(swf_string(name), &v)) << name;
    return v.to_number();
}

std::string memberText(character* ch, const char* name)
{
    as_value v;
    EXPECT_TRUE(ch->get_member(swf_string(name), &v)) << name;
    return v.to_string().c_str();
}

// A top clip that answers the pointer position and itself as the root movie.
class TopClip : public character {
public:
    explicit TopClip(player* p) : character(p, nullptr, -1) {}
    void mouse_state(int* x, int* y, int* buttons) override
    {
        *x = mouseX;
        *y = mouseY;
        *buttons = 0;
    }
    character* root_movie() override { return this; }
    int mouseX = 0;
    int mouseY = 0;
};

class CharacterTest : public ::testing::Test {
protected:
    smart_ptr<player> player_ = new player();
    smart_ptr<TestDefinition> def_ = new TestDefinition(player_.get());
};


TEST_F(CharacterTest, StandardPropertiesReadFromThePlacement)
{
    struct Case {
        const char* label;
        matrix m;
        double x, y, xscale, yscale, rotation;
    };
    // A mirrored matrix (negative determinant) reports a negative x scale
    // and a rotation computed from -a.
    const matrix mirrored(-1, 0, 0, 0, 1, 0);
    const float c30 = std::cos(3.1415927f / 6);
    const float s30 = std::sin(3.1415927f / 6);
    const matrix mirroredRotated(-c30, s30, 0, s30, c30, 0);
    const Case cases[] = {
        {"identity", matrix(), 0, 0, 100, 100, 0},
        {"rotated and scaled", rotatedScaled(30, 2, 3, 100, -40), 5, -2, 200, 300, 30},
        {"rotated backwards", rotatedScaled(-90, 1, 0.5f, 20, 20), 1, 1, 100, 50, -90},
        {"mirrored", mirrored, 0, 0, -100, 100, 0},
        {"mirrored and rotated", mirroredRotated, 0, 0, -100, 100, 30},
    };
    for (const Case& c : cases) {
        smart_ptr<generic_character> ch = new generic_character(def_.get(), player_.get(), nullptr, 1);
        ch->set_matrix(c.m);
        EXPECT_NEAR(member(ch.get(), "_x"), c.x, 1e-4) << c.label;
        EXPECT_NEAR(member(ch.get(), "_y"), c.y, 1e-4) << c.label;
        EXPECT_NEAR(member(ch.get(), "_xscale"), c.xscale, 1e-3) << c.label;
        EXPECT_NEAR(member(ch.get(), "_yscale"), c.yscale, 1e-3) << c.label;
        EXPECT_NEAR(member(ch.get(), "_rotation"), c.rotation, 1e-3) << c.label;
    }
}

TEST_F(CharacterTest, StandardPropertiesWriteThroughTheMatrixAndColourTransform)
{
    struct Case {
        const char* label;
        const char* name;
        as_value value;
        // Expected readings afterwards.
        double x, y, xscale, yscale, rotation, alpha;
    };
    // Start: rotated by 30 degrees, scales 2 and 3, at (5, -2) pixels, alpha
    // multiplier 1 with an addend of 7.
    const Case cases[] = {
        {"x in pixels", "_x", as_value(12.5), 12.5, -2, 200, 300, 30, 100},
        {"y from a numeric text", "_y", as_value("8"), 5, 8, 200, 300, 30, 100},
        {"x from a decimal text", "_x", as_value("-1.5"), -1.5, -2, 200, 300, 30, 100},
        {"x from a text that is no number", "_x", as_value("abc"), 5, -2, 200, 300, 30, 100},
        {"x from a number followed by text", "_x", as_value("3px"), 5, -2, 200, 300, 30, 100},
        {"x from undefined", "_x", as_value(), 5, -2, 200, 300, 30, 100},
        {"x overflowing a float in twips", "_x", as_value(1e38), 0, -2, 200, 300, 30, 100},
        {"x scale keeps rotation and y scale", "_xscale", as_value(50), 5, -2, 50, 300, 30, 100},
        {"y scale", "_yscale", as_value(100), 5, -2, 200, 100, 30, 100},
        {"rotation", "_rotation", as_value(90), 5, -2, 200, 300, 90, 100},
        {"rotation from a text that is no number", "_rotation", as_value("x"), 5, -2, 200, 300, 30, 100},
        {"alpha", "_alpha", as_value(50), 5, -2, 200, 300, 30, 50},
        {"case of the name is ignored", "_ALPHA", as_value(25), 5, -2, 200, 300, 30, 25},
        {"ignored quality", "_highquality", as_value(0), 5, -2, 200, 300, 30, 100},
    };
    for (const Case& c : cases) {
        smart_ptr<generic_character> ch = new generic_character(def_.get(), player_.get(), nullptr, 1);
        ch->set_matrix(rotatedScaled(30, 2, 3, 100, -40));
        cxform cx;
        cx.m_[3][1] = 7;
        ch->set_cxform(cx);
        EXPECT_TRUE(ch->set_member(swf_string(c.name), c.value)) << c.label;
        EXPECT_NEAR(member(ch.get(), "_x"), c.x, 1e-3) << c.label;
        EXPECT_NEAR(member(ch.get(), "_y"), c.y, 1e-3) << c.label;
        EXPECT_NEAR(member(ch.get(), "_xscale"), c.xscale, 1e-3) << c.label;
        EXPECT_NEAR(member(ch.get(), "_yscale"), c.yscale, 1e-3) << c.label;
        EXPECT_NEAR(member(ch.get(), "_rotation"), c.rotation, 1e-3) << c.label;
        EXPECT_NEAR(member(ch.get(), "_alpha"), c.alpha, 1e-4) << c.label;
        // The alpha addend is never touched by "_alpha".
        EXPECT_EQ(ch->get_cxform().m_[3][1], 7.0f) << c.label;
    }
    // The ignored properties do not land in the member table either.
    smart_ptr<generic_character> ch = new generic_character(def_.get(), player_.get(), nullptr, 1);
    ch->set_member(swf_string("_focusrect"), as_value(true));
    ch->set_member(swf_string("_soundbuftime"), as_value(9));
    EXPECT_EQ(ch->member_count(), 0u);
    EXPECT_FALSE(ch->has_own_member(swf_string("_focusrect")));
}

TEST_F(CharacterTest, SizePropertiesScaleByTheBounds)
{
    // The definition is 200 x 100 twips, that is 10 x 5 pixels.
    smart_ptr<generic_character> ch = new generic_character(def_.get(), player_.get(), nullptr, 1);
    EXPECT_DOUBLE_EQ(member(ch.get(), "_width"), 10);
    EXPECT_DOUBLE_EQ(member(ch.get(), "_height"), 5);

    ch->set_member(swf_string("_width"), as_value(20));
    EXPECT_NEAR(member(ch.get(), "_width"), 20, 1e-4);
    EXPECT_NEAR(member(ch.get(), "_xscale"), 200, 1e-3);
    EXPECT_NEAR(member(ch.get(), "_height"), 5, 1e-4);

    ch->set_member(swf_string("_height"), as_value(15));
    EXPECT_NEAR(member(ch.get(), "_yscale"), 300, 1e-3);

    // 0, negative and non-numbers are ignored.
    for (const as_value& v : {as_value(0), as_value(-4), as_value("wide"), as_value()}) {
        ch->set_member(swf_string("_width"), v);
        EXPECT_NEAR(member(ch.get(), "_width"), 20, 1e-4);
    }

    // A mirrored object keeps its mirror while it is resized.
    ch->set_matrix(matrix(-1, 0, 0, 0, 1, 0));
    ch->set_member(swf_string("_width"), as_value(30));
    EXPECT_NEAR(member(ch.get(), "_xscale"), -300, 1e-3);

    // An object without extent cannot be resized: its matrix stays whole.
    smart_ptr<TestDefinition> flat = new TestDefinition(player_.get(), true, rect(0, 0, 0, 100));
    smart_ptr<generic_character> line = new generic_character(flat.get(), player_.get(), nullptr, 2);
    line->set_matrix(rotatedScaled(0, 2, 3, 0, 0));
    line->set_member(swf_string("_width"), as_value(10));
    EXPECT_EQ(line->get_matrix(), rotatedScaled(0, 2, 3, 0, 0));
}

TEST_F(CharacterTest, BoundsWidthAndHeight)
{
    smart_ptr<generic_character> ch = new generic_character(def_.get(), player_.get(), nullptr, 1);
    ch->set_matrix(matrix(2, 0, 100, 0, 2, 50));
    rect r;
    ch->bounds(&r);
    EXPECT_EQ(r, rect(100, 500, 50, 250));
    EXPECT_FLOAT_EQ(ch->width(), 400);
    EXPECT_FLOAT_EQ(ch->height(), 200);

    // A rotated object reports the box around its corners.
    ch->set_matrix(rotatedScaled(90, 1, 1, 0, 0));
    EXPECT_NEAR(ch->width(), 100, 1e-3);
    EXPECT_NEAR(ch->height(), 200, 1e-3);

    // Empty bounds give 0; a definition without bounds leaves the rectangle
    // as passed.
    smart_ptr<TestDefinition> empty = new TestDefinition(player_.get(), true, rect());
    smart_ptr<generic_character> dot = new generic_character(empty.get(), player_.get(), nullptr, 2);
    EXPECT_EQ(dot->width(), 0.0f);
    EXPECT_EQ(dot->height(), 0.0f);
    smart_ptr<TestDefinition> none = new TestDefinition(player_.get(), false);
    smart_ptr<generic_character> unbounded = new generic_character(none.get(), player_.get(), nullptr, 3);
    rect passed(1, 2, 3, 4);
    unbounded->bounds(&passed);
    EXPECT_EQ(passed, rect(1, 2, 3, 4));
    EXPECT_EQ(unbounded->width(), 0.0f);
    // A singular matrix collapses the extent to nothing, never to a
    // negative or non-finite size.
    ch->set_matrix(matrix(0, 0, 10, 0, 0, 10));
    EXPECT_EQ(ch->width(), 0.0f);
}

TEST_F(CharacterTest, TargetPathsFollowTheLiveParents)
{
    smart_ptr<TopClip> top = new TopClip(player_.get());
    smart_ptr<generic_character> b = new generic_character(def_.get(), player_.get(), top.get(), 1);
    b->set_name("b");
    smart_ptr<generic_character> a = new generic_character(def_.get(), player_.get(), b.get(), 2);
    a->set_name("a");
    smart_ptr<generic_character> unnamed = new generic_character(def_.get(), player_.get(), b.get(), 3);

    EXPECT_EQ(memberText(top.get(), "_target"), "/");
    EXPECT_EQ(memberText(b.get(), "_target"), "/b");
    EXPECT_EQ(memberText(a.get(), "_target"), "/b/a");
    EXPECT_EQ(memberText(unnamed.get(), "_target"), "/b/noname");
    EXPECT_EQ(memberText(a.get(), "_name"), "a");

    a->set_member(swf_string("_name"), as_value("renamed"));
    EXPECT_EQ(a->get_name(), swf_string("renamed"));
    EXPECT_EQ(memberText(a.get(), "_target"), "/b/renamed");

    // The parent links and the special names.
    as_value v;
    ASSERT_TRUE(a->get_member(swf_string("_parent"), &v));
    EXPECT_EQ(v.to_object(), b.get());
    ASSERT_TRUE(a->get_member(swf_string(".."), &v));
    EXPECT_EQ(v.to_object(), b.get());
    ASSERT_TRUE(a->get_member(swf_string("_this"), &v));
    EXPECT_EQ(v.to_object(), a.get());
    ASSERT_TRUE(a->get_member(swf_string("."), &v));
    EXPECT_EQ(v.to_object(), a.get());
    ASSERT_TRUE(a->get_member(swf_string("_root"), &v));
    EXPECT_EQ(v.to_object(), top.get());
    ASSERT_TRUE(a->get_member(swf_string("_level0"), &v));
    EXPECT_EQ(v.to_object(), top.get());
    ASSERT_TRUE(a->get_member(swf_string("_global"), &v));
    EXPECT_EQ(v.to_object(), player_->get_global());
    ASSERT_TRUE(top->get_member(swf_string("_parent"), &v));
    EXPECT_EQ(v.to_object(), nullptr);

    // A destroyed parent counts as no parent.
    b = nullptr;
    EXPECT_EQ(a->get_parent(), nullptr);
    EXPECT_EQ(memberText(a.get(), "_target"), "/");
    ASSERT_TRUE(a->get_member(swf_string("_parent"), &v));
    EXPECT_EQ(v.to_object(), nullptr);
    EXPECT_EQ(a->root_movie(), nullptr);
}

TEST_F(CharacterTest, FixedAnswersAndTheMemberTable)
{
    smart_ptr<generic_character> ch = new generic_character(def_.get(), player_.get(), nullptr, 1);
    EXPECT_EQ(memberText(ch.get(), "_url"), "gameswf");
    EXPECT_EQ(memberText(ch.get(), "_droptarget"), "/_root");
    as_value v;
    ASSERT_TRUE(ch->get_member(swf_string("_highquality"), &v));
    EXPECT_TRUE(v.is_bool() && v.to_bool());
    ASSERT_TRUE(ch->get_member(swf_string("_focusrect"), &v));
    EXPECT_TRUE(v.is_bool() && !v.to_bool());
    EXPECT_EQ(member(ch.get(), "_soundbuftime"), 0);

    // "_visible" writes the visible flag.
    ASSERT_TRUE(ch->get_member(swf_string("_visible"), &v));
    EXPECT_TRUE(v.to_bool());
    ch->set_member(swf_string("_visible"), as_value(false));
    EXPECT_FALSE(ch->visible());
    ASSERT_TRUE(ch->get_member(swf_string("_Visible"), &v));
    EXPECT_FALSE(v.to_bool());

    // Every other name goes to the object members.
    ch->set_member(swf_string("score"), as_value(12));
    EXPECT_EQ(member(ch.get(), "score"), 12);
    EXPECT_FALSE(ch->get_member(swf_string("_currentframe"), &v));
    ch->set_member(swf_string("_currentframe"), as_value(3));
    EXPECT_EQ(member(ch.get(), "_currentframe"), 3);
    // A lookup without an output still answers.
    EXPECT_TRUE(ch->get_member(swf_string("_x"), nullptr));

    EXPECT_TRUE(ch->is(AS_OBJECT));
    EXPECT_TRUE(ch->is(AS_CHARACTER));
    EXPECT_FALSE(ch->is(AS_SPRITE));
}

TEST_F(CharacterTest, MousePositionInOwnCoordinates)
{
    smart_ptr<TopClip> top = new TopClip(player_.get());
    top->mouseX = 10;
    top->mouseY = 20;
    top->set_matrix(matrix(1, 0, 40, 0, 1, 0));
    smart_ptr<generic_character> ch = new generic_character(def_.get(), player_.get(), top.get(), 1);
    ch->set_matrix(matrix(2, 0, 60, 0, 4, 0));
    // The pointer at (200, 400) twips less both translations (100) and the
    // scale 2 gives 50 twips = 2.5 pixels; the y scale 4 gives 5 pixels.
    EXPECT_NEAR(member(ch.get(), "_xmouse"), 2.5, 1e-5);
    EXPECT_NEAR(member(ch.get(), "_ymouse"), 5, 1e-5);
    // A singular world matrix inverts as a pure translation.
    ch->set_matrix(matrix(0, 0, 60, 0, 0, 0));
    EXPECT_NEAR(member(ch.get(), "_xmouse"), 5, 1e-5);
}

TEST_F(CharacterTest, WorldTransformsCombineTheAncestors)
{
    smart_ptr<TopClip> top = new TopClip(player_.get());
    top->set_matrix(matrix(1, 0, 100, 0, 1, 200));
    cxform topCx;
    topCx.m_[3][0] = 0.5f;
    topCx.m_[3][1] = 10;
    top->set_cxform(topCx);
    smart_ptr<generic_character> mid = new generic_character(def_.get(), player_.get(), top.get(), 1);
    mid->set_matrix(matrix(2, 0, 0, 0, 2, 0));
    cxform midCx;
    midCx.m_[3][0] = 0.5f;
    midCx.m_[3][1] = 20;
    midCx.m_[0][0] = 0;
    midCx.m_[0][1] = 255;
    mid->set_cxform(midCx);
    smart_ptr<generic_character> leaf = new generic_character(def_.get(), player_.get(), mid.get(), 2);
    leaf->set_matrix(matrix(1, 0, 5, 0, 1, 5));

    EXPECT_EQ(leaf->world_matrix(), matrix(2, 0, 110, 0, 2, 210));
    cxform world = leaf->world_cxform();
    EXPECT_FLOAT_EQ(world.m_[3][0], 0.25f);
    EXPECT_FLOAT_EQ(world.m_[3][1], 20.0f);  // 0.5 * 20 + 10
    EXPECT_FLOAT_EQ(world.m_[0][0], 0.0f);
    EXPECT_FLOAT_EQ(world.m_[0][1], 255.0f);
    EXPECT_EQ(top->world_cxform(), topCx);

    // Entries that overflow are stored as 0.
    mid->set_matrix(matrix(3e38f, 0, 0, 0, 1, 0));
    leaf->set_matrix(matrix(10, 0, 0, 0, 1, 0));
    EXPECT_EQ(leaf->world_matrix().m_[0][0], 0.0f);

    // Once the middle one is gone the leaf stands alone.
    mid = nullptr;
    EXPECT_EQ(leaf->world_matrix(), leaf->get_matrix());
    EXPECT_EQ(leaf->world_cxform(), leaf->get_cxform());
    EXPECT_EQ(leaf->nesting_depth(), 0);
}

TEST_F(CharacterTest, NeutralDefaultsOfEveryDisplayObject)
{
    smart_ptr<TopClip> top = new TopClip(player_.get());
    smart_ptr<character> ch = new character(player_.get(), top.get(), 5);
    EXPECT_EQ(ch->get_id(), 5);
    EXPECT_EQ(ch->get_depth(), 0);
    EXPECT_EQ(ch->get_matrix(), matrix::identity);
    EXPECT_EQ(ch->get_cxform(), cxform::identity);
    EXPECT_EQ(ch->get_ratio(), 0.0f);
    EXPECT_EQ(ch->get_clip_depth(), 0);
    EXPECT_EQ(ch->get_blend_mode(), 0);
    EXPECT_TRUE(ch->visible());
    EXPECT_TRUE(ch->accepts_timeline_moves());
    EXPECT_TRUE(ch->enabled());
    EXPECT_FALSE(ch->has_key_press_action());
    EXPECT_FALSE(ch->wants_hand_cursor());
    EXPECT_FALSE(ch->tracks_as_menu());
    EXPECT_FALSE(ch->frame_flag());
    EXPECT_EQ(ch->play_state(), 1);
    EXPECT_EQ(ch->current_frame(), -1);
    EXPECT_EQ(ch->frame_count(), -1);
    EXPECT_EQ(ch->loaded_frame_count(), -1);
    EXPECT_FALSE(ch->goto_label(swf_string("start")));
    EXPECT_EQ(ch->pixel_scale(), 1.0f);
    EXPECT_EQ(ch->background_alpha(), 1.0f);
    EXPECT_EQ(ch->definition(), nullptr);
    EXPECT_EQ(ch->child_at(0), nullptr);
    EXPECT_EQ(ch->movie_definition(), nullptr);
    EXPECT_EQ(ch->find_exported(swf_string("x")), nullptr);
    EXPECT_EQ(ch->clone_display_object(swf_string("copy"), 3), nullptr);
    EXPECT_STREQ(ch->get_variable("a"), "");
    EXPECT_STREQ(ch->call_method_values("f", nullptr, 0), "");
    EXPECT_EQ(ch->call_method("f", "%d", 1), nullptr);
    EXPECT_EQ(ch->root_movie(), top.get());
    character* hit = nullptr;
    EXPECT_FALSE(ch->topmost_mouse_target(0, 0, &hit));
    EXPECT_EQ(hit, nullptr);

    // The display callback runs with its user data when set.
    int calls = 0;
    ch->run_display_callback();
    ch->set_display_callback([](void* data) { ++*static_cast<int*>(data); }, &calls);
    ch->run_display_callback();
    ch->run_display_callback();
    EXPECT_EQ(calls, 2);
}

TEST_F(CharacterTest, GenericCharacterDrawsAndHitTestsThroughItsDefinition)
{
    Log log;
    def_->log = &log;
    smart_ptr<generic_character> ch = new generic_character(def_.get(), player_.get(), nullptr, 1);
    ch->set_name("shape");
    int calls = 0;
    ch->set_display_callback([](void* data) { ++*static_cast<int*>(data); }, &calls);
    ch->display();
    EXPECT_EQ(log, Log{"draw:shape"});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ch->definition(), def_.get());

    // The point goes through the inverse of the own matrix only; the edges
    // of the definition's area count as inside.
    struct Case {
        matrix m;
        float x, y;
        bool hit;
    };
    const Case cases[] = {
        {matrix(), 200, 100, true},
        {matrix(), -0.01f, 0, false},
        {matrix(2, 0, 0, 0, 2, 0), 399, 199, true},
        {matrix(2, 0, 0, 0, 2, 0), 401, 0, false},
        // A singular matrix is a pure translation by its negation.
        {matrix(0, 0, 100, 0, 0, 50), 130, 60, true},
        {matrix(0, 0, 100, 0, 0, 50), 99, 60, false},
    };
    for (const Case& c : cases) {
        ch->set_matrix(c.m);
        character* hit = nullptr;
        EXPECT_EQ(ch->topmost_mouse_target(c.x, c.y, &hit), c.hit) << c.x << "," << c.y;
        EXPECT_EQ(hit, c.hit ? ch.get() : nullptr);
    }
}

TEST_F(CharacterTest, DefinitionsMakeGenericInstancesOnceInstalled)
{
    generic_character::install_instance_maker();
    smart_ptr<TopClip> top = new TopClip(player_.get());
    smart_ptr<character> ch(def_->create_instance(top.get(), 9));
    ASSERT_NE(ch, nullptr);
    EXPECT_EQ(ch->get_id(), 9);
    EXPECT_EQ(ch->get_parent(), top.get());
    EXPECT_EQ(ch->definition(), def_.get());
    EXPECT_EQ(ch->get_player(), player_.get());
}

}  // namespace character_test
