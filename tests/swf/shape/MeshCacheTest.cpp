#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "CountingAllocator.h"
#include "SwfWriter/SwfMovie.h"
#include "ShapeDrawFixture.h"
#include "swf/SwfMovieLoad.h"
#include "swf/render_handler.h"
#include "swf/shape/mesh_set.h"
#include "swf/shape/shape_character_def.h"
#include "swf/shape/triangle_receiver.h"
#include "swf/text/cxform.h"
#include "swf/text/matrix.h"

using gameswf::mesh_set;
using gameswf::shape_character_def;
using gameswf::shape_path;

namespace {

gameswf::matrix scaled(float s)
{
    return gameswf::matrix(s, 0, 0, 0, s, 0);
}

// A filled and stroked 2000 x 1000 rectangle with a curved top.
void makeShape(shape_character_def& shape)
{
    shape.fill_styles.resize(1);
    shape.line_styles.resize(1);
    shape_path p;
    p.fill0 = 1;
    p.line = 1;
    p.edges = {{2000, 0, 2000, 0}, {2000, 1000, 2000, 1000}, {0, 1000, 0, 1000}, {1000, -500, 0, 0}};
    shape.paths = {p};
    shape.bounds = gameswf::rect(0, 2000, -250, 1000);
}

std::vector<float> tolerances(const shape_character_def& shape)
{
    std::vector<float> t;
    for (const auto& set : shape.mesh_cache) {
        t.push_back(set->tolerance);
    }
    return t;
}

}  // namespace

TEST(MeshCache, ToleranceWindow)
{
    shape_character_def shape;
    makeShape(shape);
    auto draw = [&](float s) {
        shape.draw_with_cache(scaled(s), gameswf::cxform(), shape.fill_styles, shape.line_styles, 0, 1.0f);
    };
    draw(1.0f);
    ASSERT_EQ(tolerances(shape), std::vector<float>{15.0f});
    draw(1.2f);  // needed 16.7: within (15, 45]
    draw(0.5f);  // needed 40
    EXPECT_EQ(shape.mesh_cache.size(), 1u);
    draw(1.4f);  // needed 14.29: not above 15, a finer set
    ASSERT_EQ(shape.mesh_cache.size(), 2u);
    EXPECT_EQ(shape.mesh_cache[0]->tolerance, 15.0f);
    EXPECT_NEAR(shape.mesh_cache[1]->tolerance, 0.75f * 20.0f / 1.4f, 1e-4f);
    draw(0.1f);  // needed 200: beyond 3 x 15, a coarser set first in the cache
    ASSERT_EQ(shape.mesh_cache.size(), 3u);
    EXPECT_EQ(shape.mesh_cache[0]->tolerance, 150.0f);
    draw(0.0f);  // no scale: nothing built
    EXPECT_EQ(shape.mesh_cache.size(), 3u);
    shape.draw_with_cache(gameswf::matrix(0, 0, 5, 0, 0, 5), gameswf::cxform(), shape.fill_styles,
                          shape.line_styles, 0, 1.0f);
    EXPECT_EQ(shape.mesh_cache.size(), 3u);

    // The built set: one layer with the fill's strip and the outline.
    const mesh_set& set = *shape.mesh_cache[1];
    ASSERT_EQ(set.layers.size(), 1u);
    ASSERT_EQ(set.layers[0].meshes.size(), 1u);
    EXPECT_GE(set.layers[0].meshes[0]->triangle_strip.size(), 8u);
    ASSERT_EQ(set.layers[0].outline_strips.size(), 1u);
    EXPECT_EQ(set.layers[0].outline_strips[0]->coords[0], 0);

    shape.clear_mesh_cache();
    EXPECT_TRUE(shape.mesh_cache.empty());
}

TEST(MeshCache, CacheHitAllocatesNothing)
{
    // A handler that draws nothing, so the drawing path runs completely.
    gameswf::render_handler quiet;
    gameswf::render_handler* saved = gameswf::s_render_handler;
    gameswf::s_render_handler = &quiet;
    shape_character_def shape;
    makeShape(shape);
    const gameswf::matrix m = scaled(1.0f);
    const gameswf::cxform cx;
    shape.draw_with_cache(m, cx, shape.fill_styles, shape.line_styles, 0, 1.0f);
    const long before = shape_test::allocationCount();
    for (int i = 0; i < 10; ++i) {
        shape.draw_with_cache(m, cx, shape.fill_styles, shape.line_styles, 0, 1.0f);
    }
    const long after = shape_test::allocationCount();
    gameswf::s_render_handler = saved;
    EXPECT_EQ(after, before);
    EXPECT_EQ(shape.mesh_cache.size(), 1u);
}

using MeshCacheGLTest = shape_test::ShapeDrawFixture;

TEST_F(MeshCacheGLTest, CachedBitmapShapesOfAWriterMovieDrawWithoutAllocating)
{
    // A 32 x 32 bitmap, red on its left half and green on its right, filling
    // a rectangle of its size (DefineBitsLossless2 and DefineShape2).
    swfwriter::Image picture = swfwriter::Image::filled(32, 32, swfwriter::Rgba{255, 0, 0, 255});
    for (int y = 0; y < 32; ++y) {
        for (int x = 16; x < 32; ++x) {
            picture.pixels[size_t(y * 32 + x)] = swfwriter::Rgba{0, 255, 0, 255};
        }
    }
    swfwriter::Movie writer(10);
    const uint16_t bitmap = writer.defineBitsLossless2(picture, swfwriter::LosslessFormat::Rgb32);
    const uint16_t id = writer.defineBitmapRectangle(swfwriter::Rect::pixels(0, 0, 32, 32), bitmap, 32, 32);
    writer.showFrame();
    auto def = swf_movie_bytes::readMovie(writer.bytes());
    auto* shape = dynamic_cast<gameswf::shape_character_def*>(def->lookup_character(id));
    ASSERT_NE(shape, nullptr);

    auto drawAt = [&](float x, float y) {
        shape->draw_with_cache(gameswf::matrix(1, 0, x * 20, 0, 1, y * 20), gameswf::cxform(), shape->fill_styles,
                               shape->line_styles, 0, 1.0f);
    };
    beginFrame();
    drawAt(10, 10);  // builds the set and makes the texture
    handler.end_frame();
    clear();
    // Cache hits, the renderer's calls included, allocate nothing.
    const long before = shape_test::allocationCount();
    beginFrame();
    drawAt(10, 10);
    drawAt(60, 40);
    handler.end_frame();
    EXPECT_EQ(shape_test::allocationCount() - before, 0);
    EXPECT_EQ(shape->mesh_cache.size(), 1u);
    expectNear(moviePixel(14, 20), 255, 0, 0);
    expectNear(moviePixel(38, 20), 0, 255, 0);
    expectNear(moviePixel(64, 70), 255, 0, 0);
    expectNear(moviePixel(88, 50), 0, 255, 0);
    expectNear(moviePixel(50, 20), 0, 0, 0);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(MeshCache, SetsWithoutFillsOrLines)
{
    shape_character_def empty;
    mesh_set nothing(&empty, 1.0f);
    ASSERT_EQ(nothing.layers.size(), 1u);
    EXPECT_TRUE(nothing.layers[0].meshes.empty());
    EXPECT_TRUE(nothing.layers[0].outline_strips.empty());

    shape_character_def lines;
    lines.line_styles.resize(1);
    shape_path p;
    p.line = 1;
    p.edges = {{40000, 0, 40000, 0}, {-40000, 10, -40000, 10}};
    lines.paths = {p};
    mesh_set outline(&lines, 1.0f, 0, 1);
    ASSERT_EQ(outline.layers.size(), 1u);
    EXPECT_TRUE(outline.layers[0].meshes.empty());
    ASSERT_EQ(outline.layers[0].outline_strips.size(), 1u);
    // Saturated to 16 bits.
    const std::vector<int16_t> expected = {0, 0, 32767, 0, -32768, 10};
    EXPECT_EQ(outline.layers[0].outline_strips[0]->coords, expected);
}

namespace {

// Sums the area of the triangles of each fill style, keeps the line strips
// and counts the shapes.
class AreaReceiver : public gameswf::tesselate::triangle_receiver {
public:
    void begin_triangles(int style, int) override { style_ = style; }
    void take_triangles(const gameswf::tesselate::point* p, int count) override
    {
        for (int i = 0; i + 2 < count; i += 3) {
            const float cross = (p[i + 1].x - p[i].x) * (p[i + 2].y - p[i].y) -
                                (p[i + 2].x - p[i].x) * (p[i + 1].y - p[i].y);
            area[style_] += std::fabs(cross) * 0.5f;
        }
    }
    void end_triangles() override {}
    void take_line_strip(int style, const gameswf::tesselate::point*, int count) override
    {
        strips.push_back({style, count});
    }
    void shape_done() override { ++shapes; }

    std::map<int, float> area;
    std::vector<std::pair<int, int>> strips;
    int shapes = 0;

private:
    int style_ = -1;
};

}  // namespace

TEST(MeshCache, TrianglePassWalksTheSamePaths)
{
    shape_character_def shape;
    shape_path square;
    square.fill0 = 1;
    square.line = 1;
    square.edges = {{1000, 0, 1000, 0}, {1000, 1000, 1000, 1000}, {0, 1000, 0, 1000}, {0, 0, 0, 0}};
    shape_path marker;
    marker.new_shape = true;
    shape_path second = square;
    second.fill0 = 2;
    second.line = 0;
    shape.paths = {square, marker, second};
    AreaReceiver receiver;
    shape.tesselate_to_triangles(&receiver, 1.0f);
    EXPECT_EQ(receiver.shapes, 2);  // the marker splits the shape
    ASSERT_EQ(receiver.strips.size(), 1u);
    EXPECT_EQ(receiver.strips[0], std::make_pair(0, 5));
}
