#include <gtest/gtest.h>

#include <vector>

#include "swf/bitmap_info.h"
#include "swf/display/character.h"
#include "swf/render_handler.h"
#include "swf/shape/mesh_set.h"
#include "swf/shape/morph2_character_def.h"
#include "swf/shape/shape_tag_loaders.h"
#include "swf/tag_loader.h"

using gameswf::character;
using gameswf::smart_ptr;

namespace {

// Keeps the matrices, colour transforms and bitmap blend values drawn with.
class InstanceRecorder : public gameswf::render_handler {
public:
    void set_matrix(const gameswf::matrix& m) override { matrices.push_back(m); }
    void set_color_transform(const gameswf::cxform& cx) override { cxforms.push_back(cx); }
    void set_fill_bitmap(int, gameswf::bitmap_info*, const gameswf::matrix&, bool, int blend) override
    {
        blends.push_back(blend);
    }
    void draw_triangle_strip(const int16_t*, int count) override { strips.push_back(count); }

    std::vector<gameswf::matrix> matrices;
    std::vector<gameswf::cxform> cxforms;
    std::vector<int> blends;
    std::vector<int> strips;
};

// A parent scaled by 2 and moved, and a child placed in it.
struct Placement {
    Placement()
    {
        parent = new character(nullptr, nullptr, 1);
        parent->set_matrix(gameswf::matrix(2, 0, 100, 0, 2, 50));
        gameswf::cxform tint;
        tint.m_[3][0] = 0.5f;
        parent->set_cxform(tint);
        child = new character(nullptr, parent.get(), 2);
        child->set_matrix(gameswf::matrix(1, 0, 10, 0, 1, 0));
    }
    smart_ptr<character> parent;
    smart_ptr<character> child;
};

// The display objects' view comes with the shape loaders.
struct LoadersScope {
    LoadersScope() { gameswf::register_shape_tag_loaders(); }
    ~LoadersScope() { gameswf::clear_tag_loaders(); }
};

void addSquare(gameswf::shape_character_def& shape, int fill)
{
    gameswf::shape_path p;
    p.fill0 = fill;
    p.edges = {{1000, 0, 1000, 0}, {1000, 1000, 1000, 1000}, {0, 1000, 0, 1000}, {0, 0, 0, 0}};
    shape.paths.push_back(p);
}

}  // namespace

TEST(ShapeInstanceDraw, ShapesDrawWithTheWorldTransformsOfTheirInstance)
{
    LoadersScope loaders;
    InstanceRecorder recorder;
    gameswf::render_handler* saved = gameswf::s_render_handler;
    gameswf::s_render_handler = &recorder;
    Placement placed;
    placed.child->set_blend_mode(3);

    gameswf::shape_character_def shape;
    shape.fill_styles.resize(1);
    shape.fill_styles[0].type = gameswf::fill_style::BITMAP_CLIP;
    struct Bitmap : gameswf::character_def {
        Bitmap() : character_def(gameswf::weak_ptr<gameswf::player>()), bi(new gameswf::bitmap_info()) {}
        gameswf::bitmap_info* get_bitmap_info() override { return bi.get(); }
        smart_ptr<gameswf::bitmap_info> bi;
    };
    shape.fill_styles[0].bitmap_character = new Bitmap();
    addSquare(shape, 1);
    shape.draw_instance(placed.child.get());
    gameswf::s_render_handler = saved;

    ASSERT_EQ(recorder.matrices.size(), 1u);
    EXPECT_EQ(recorder.matrices[0], gameswf::matrix(2, 0, 120, 0, 2, 50));
    ASSERT_EQ(recorder.cxforms.size(), 1u);
    EXPECT_FLOAT_EQ(recorder.cxforms[0].m_[3][0], 0.5f);
    EXPECT_EQ(recorder.blends, std::vector<int>{2});  // blend mode 3 passes 2
    EXPECT_EQ(recorder.strips.size(), 1u);
    ASSERT_EQ(shape.mesh_cache.size(), 1u);
    EXPECT_FLOAT_EQ(shape.mesh_cache[0]->tolerance, 0.75f * 20.0f / 2.0f);
}

TEST(ShapeInstanceDraw, MorphsDrawAtTheRatioOfTheirInstance)
{
    LoadersScope loaders;
    Placement placed;
    gameswf::morph2_character_def morph;
    morph.start_shape.fill_styles.resize(1);
    morph.end_shape.fill_styles.resize(1);
    morph.start_shape.fill_styles[0].color = gameswf::rgba(0, 0, 0, 255);
    addSquare(morph.start_shape, 1);
    addSquare(morph.end_shape, 1);
    morph.fill_styles.resize(1);
    morph.paths.resize(1);
    morph.paths[0].edges.resize(4);

    placed.child->set_ratio(0.25f);
    morph.draw_instance(placed.child.get());
    EXPECT_EQ(morph.last_ratio, 0.25f);
    EXPECT_EQ(morph.fill_styles[0].color.r, 64);  // 0 to 255 at a quarter
    ASSERT_TRUE(morph.cached_mesh);
    EXPECT_FLOAT_EQ(morph.cached_mesh->tolerance, 0.75f * 20.0f / 2.0f);

    // A parent that has gone leaves the child's own transform.
    placed.parent = nullptr;
    placed.child->set_ratio(1.0f);
    morph.draw_instance(placed.child.get());
    EXPECT_EQ(morph.fill_styles[0].color.r, 255);
    EXPECT_FLOAT_EQ(morph.cached_mesh->tolerance, 15.0f);
}
