#include <gtest/gtest.h>

#include "swf/shape/mesh_set.h"
#include "swf/shape/morph2_character_def.h"
#include "ShapeBytes.h"
#include "SwfWriter/SwfMorphShape.h"

using gameswf::morph2_character_def;
using gameswf::shape_edge;
using shape_test::BitWriter;
using shape_test::TagStream;

namespace {

// Start: a path of three edges from (0, 0) and one of two from (200, 200).
BitWriter morphStartEdges()
{
    BitWriter r;
    r.bits(1, 4).bits(1, 4);
    r.styleChange(2 | 8, 1, 0, 1, 1, 1).moveTo(0, 0).hLineBy(100).vLineBy(100).hLineBy(-100);
    r.moveTo(200, 200).lineBy(10, 10).lineBy(10, -10);
    return r.endShape();
}

// End: one path from (1000, 1000) with `edges` of its five edges.
BitWriter morphEndEdges(int edges)
{
    BitWriter r;
    r.bits(0, 4).bits(0, 4).moveTo(1000, 1000);
    if (edges > 0) r.hLineBy(50);
    if (edges > 1) r.vLineBy(50);
    if (edges > 2) r.hLineBy(-50);
    if (edges > 3) r.vLineBy(-50);
    if (edges > 4) r.lineBy(7, 7);
    return r.endShape();
}

std::vector<uint8_t> morphPayload(int code, int endEdges)
{
    BitWriter w;
    w.rect(0, 100, 0, 100).rect(0, 200, 0, 200);
    if (code == 84) {
        w.rect(0, 1, 0, 1).rect(0, 1, 0, 1).bits(0, 6).bits(1, 1).bits(0, 1);
    }
    w.u32(0);
    w.u8(2);
    w.u8(0x00).rgba(0, 0, 0, 255).rgba(255, 255, 255, 255);       // solid
    w.u8(0x10).identity().identity().u8(1);                       // linear gradient
    w.u8(0).rgba(10, 20, 30, 40).u8(255).rgba(50, 60, 70, 80);
    w.u8(1).u16(20).u16(40);
    if (code == 84) {
        w.bits(0, 2).bits(0, 2).bits(0, 1).bits(0, 11);
    }
    w.rgba(0, 0, 0, 0).rgba(255, 0, 0, 255);
    w.append(morphStartEdges().bytes()).append(morphEndEdges(endEdges).bytes());
    return w.bytes();
}

void expectEdge(const shape_edge& e, float x, float y)
{
    EXPECT_FLOAT_EQ(e.ax, x);
    EXPECT_FLOAT_EQ(e.ay, y);
}

}  // namespace

TEST(MorphShape, InterpolatesAtRatios)
{
    for (int code : {46, 84}) {
        TagStream t(code, morphPayload(code, 5));
        morph2_character_def morph;
        morph.read_morph_shape(t.in(), code, nullptr);
        EXPECT_EQ(morph.uses_non_scaling_strokes, code == 84);
        ASSERT_EQ(morph.fill_styles.size(), 2u);
        ASSERT_EQ(morph.line_styles.size(), 1u);
        ASSERT_EQ(morph.paths.size(), 2u);
        // Before the first draw the interpolated shape is empty.
        EXPECT_EQ(morph.bounds.m_x_max, 0.0f);

        morph.interpolate(0.0f);
        EXPECT_EQ(morph.paths[0].fill0, 0);  // the sides are exchanged
        EXPECT_EQ(morph.paths[0].fill1, 1);
        EXPECT_EQ(morph.paths[0].line, 1);
        EXPECT_FLOAT_EQ(morph.paths[0].ax, 0.0f);
        expectEdge(morph.paths[0].edges[0], 100, 0);
        expectEdge(morph.paths[1].edges[1], 220, 200);
        EXPECT_EQ(morph.fill_styles[0].color.r, 0);
        EXPECT_EQ(morph.line_styles[0].width, 20);
        EXPECT_EQ(morph.bounds.m_x_max, 100.0f);

        morph.interpolate(0.5f);
        EXPECT_EQ(morph.fill_styles[0].color.r, 128);  // 127.5 + 0.5 truncated
        EXPECT_EQ(morph.fill_styles[0].color.a, 255);
        EXPECT_EQ(morph.fill_styles[1].type, 0x10);
        ASSERT_EQ(morph.fill_styles[1].gradients.size(), 1u);
        EXPECT_EQ(morph.fill_styles[1].gradients[0].ratio, 128);
        EXPECT_EQ(morph.fill_styles[1].gradients[0].color.r, 30);
        EXPECT_EQ(morph.line_styles[0].width, 30);
        EXPECT_EQ(morph.line_styles[0].color.r, 128);
        EXPECT_EQ(morph.bounds.m_x_max, 150.0f);
        EXPECT_FLOAT_EQ(morph.paths[0].ax, 500.0f);
        expectEdge(morph.paths[0].edges[0], 575, 500);

        morph.interpolate(1.0f);
        EXPECT_EQ(morph.fill_styles[0].color.r, 255);
        EXPECT_EQ(morph.line_styles[0].width, 40);
        expectEdge(morph.paths[0].edges[0], 1050, 1000);
        expectEdge(morph.paths[0].edges[2], 1000, 1050);
        // The second start path takes end edges 4 and 5, and the start point
        // of the end path the walk stands in.
        EXPECT_FLOAT_EQ(morph.paths[1].ax, 1000.0f);
        EXPECT_FLOAT_EQ(morph.paths[1].ay, 1000.0f);
        expectEdge(morph.paths[1].edges[0], 1000, 1000);
        expectEdge(morph.paths[1].edges[1], 1007, 1007);

        // The interpolated shape tesselates like any shape.
        gameswf::mesh_set set(&morph, 1.0f, 2, 1);
        ASSERT_EQ(set.layers.size(), 1u);
        EXPECT_FALSE(set.layers[0].meshes.empty());
    }
}

namespace {

// The writer's morph: a 100-pixel square with a curved top edge, red to a
// half-transparent blue, becoming a 200-pixel square moved by (50, 50) whose
// top edge bulges the other way; a gradient fill pair and a line growing
// from 1 to 3 pixels.
swfwriter::MorphShape writerMorph()
{
    swfwriter::MorphShape m;
    const uint16_t fill = m.addFill(swfwriter::MorphFillStyle::solid({255, 0, 0, 255}, {0, 0, 255, 128}));
    swfwriter::MorphFillStyle ramp;
    ramp.kind = swfwriter::FillKind::LinearGradient;
    ramp.gradient = {{0, {0, 0, 0, 255}, 64, {100, 100, 100, 255}}, {255, {255, 255, 255, 255}, 200, {0, 0, 0, 0}}};
    m.addFill(ramp);
    const uint16_t line = m.addLine({20, 60, {0, 255, 0, 255}, {0, 0, 0, 255}});
    m.start.moveTo(0, 0);
    m.start.setFill1(fill);
    m.start.setLine(line);
    m.start.curveTo(1000, -400, 2000, 0);
    m.start.lineTo(2000, 2000);
    m.start.lineTo(0, 2000);
    m.start.lineTo(0, 0);
    m.end.moveTo(1000, 1000);
    m.end.curveTo(3000, 1800, 5000, 1000);
    m.end.lineTo(5000, 5000);
    m.end.lineTo(1000, 5000);
    m.end.lineTo(1000, 1000);
    return m;
}

}  // namespace

TEST(MorphShape, WriterMorphsInterpolateAtRatios)
{
    const swfwriter::MorphShape shape = writerMorph();
    struct Case {
        float ratio;
        float startX, startY;  // the path's start point
        float controlX, controlY, anchorX, anchorY;  // its first (curved) edge
        int red, blue, alpha, width;
    };
    const Case cases[] = {
        {0.0f, 0, 0, 1000, -400, 2000, 0, 255, 0, 255, 20},
        {0.5f, 500, 500, 2000, 700, 3500, 500, 128, 128, 192, 40},
        {1.0f, 1000, 1000, 3000, 1800, 5000, 1000, 0, 255, 128, 60},
    };
    for (int version : {1, 2}) {
        const int code = version == 1 ? 46 : 84;
        TagStream t(code, shape.payload(version));
        morph2_character_def morph;
        morph.read_morph_shape(t.in(), code, nullptr);
        EXPECT_EQ(t.in()->get_position(), t.in()->get_tag_end_position()) << "the whole tag is read";
        ASSERT_EQ(morph.fill_styles.size(), 2u);
        ASSERT_EQ(morph.line_styles.size(), 1u);
        ASSERT_EQ(morph.paths.size(), 1u);
        ASSERT_EQ(morph.paths[0].edges.size(), 4u);
        EXPECT_FLOAT_EQ(morph.start_shape.bounds.m_x_max, 2010.0f);  // half the widest line beyond the points
        EXPECT_FLOAT_EQ(morph.end_shape.bounds.m_y_max, 5030.0f);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "version " << version << " ratio " << c.ratio);
            morph.interpolate(c.ratio);
            const gameswf::shape_path& p = morph.paths[0];
            EXPECT_FLOAT_EQ(p.ax, c.startX);
            EXPECT_FLOAT_EQ(p.ay, c.startY);
            EXPECT_FLOAT_EQ(p.edges[0].cx, c.controlX);
            EXPECT_FLOAT_EQ(p.edges[0].cy, c.controlY);
            expectEdge(p.edges[0], c.anchorX, c.anchorY);
            EXPECT_EQ(p.fill0, 1);  // the start's fill 1, sides exchanged
            EXPECT_EQ(morph.fill_styles[0].color.r, c.red);
            EXPECT_EQ(morph.fill_styles[0].color.b, c.blue);
            EXPECT_EQ(morph.fill_styles[0].color.a, c.alpha);
            EXPECT_EQ(morph.line_styles[0].width, c.width);
            ASSERT_EQ(morph.fill_styles[1].gradients.size(), 2u);
        }
        morph.interpolate(0.5f);
        EXPECT_EQ(morph.fill_styles[1].gradients[0].ratio, 32);
        EXPECT_EQ(morph.fill_styles[1].gradients[1].ratio, 228);
        EXPECT_EQ(morph.fill_styles[1].gradients[1].color.a, 128);
        gameswf::mesh_set set(&morph, 1.0f, 2, 1);
        ASSERT_EQ(set.layers.size(), 1u);
        EXPECT_FALSE(set.layers[0].meshes.empty());
    }
}

TEST(MorphShape, ShortEndShapeKeepsTheStartEdges)
{
    TagStream t(46, morphPayload(46, 2));
    morph2_character_def morph;
    morph.read_morph_shape(t.in(), 46, nullptr);
    ASSERT_EQ(morph.paths.size(), 2u);
    morph.interpolate(1.0f);
    expectEdge(morph.paths[0].edges[0], 1050, 1000);
    expectEdge(morph.paths[0].edges[1], 1050, 1050);
    expectEdge(morph.paths[0].edges[2], 0, 100);
    EXPECT_FLOAT_EQ(morph.paths[1].ax, 200.0f);
    expectEdge(morph.paths[1].edges[1], 220, 200);
}

TEST(MorphShape, CountsBeyondTheTagEndStopTheRead)
{
    BitWriter w;
    w.rect(0, 100, 0, 100).rect(0, 200, 0, 200).u32(0).u8(255).u16(50000);
    TagStream t(46, w.bytes());
    morph2_character_def morph;
    morph.read_morph_shape(t.in(), 46, nullptr);
    EXPECT_TRUE(morph.fill_styles.empty());
    EXPECT_TRUE(morph.paths.empty());
    morph.interpolate(0.5f);
}

namespace {

// Display objects as the drawing code sees them, without a display list:
// the test's view is handed out for any instance.
gameswf::shape_character_def::instance_view g_morphTestView;

bool morphTestViewer(gameswf::character*, gameswf::shape_character_def::instance_view* view)
{
    *view = g_morphTestView;
    return true;
}

// Installs the test's viewer for one test.
struct MorphViewerScope {
    MorphViewerScope() : saved(gameswf::shape_character_def::set_instance_viewer(morphTestViewer)) {}
    ~MorphViewerScope() { gameswf::shape_character_def::set_instance_viewer(saved); }
    gameswf::shape_character_def::instance_viewer saved;
};

}  // namespace

TEST(MorphShape, DrawingRebuildsTheMeshOnlyWhenTheRatioChanges)
{
    TagStream t(46, morphPayload(46, 5));
    morph2_character_def morph;
    morph.read_morph_shape(t.in(), 46, nullptr);
    int dummy = 0;
    auto* instance = reinterpret_cast<gameswf::character*>(&dummy);

    // Without a viewer nothing is drawn or built.
    {
        const auto saved = gameswf::shape_character_def::set_instance_viewer(nullptr);
        morph.draw_instance(instance);
        gameswf::shape_character_def::set_instance_viewer(saved);
        EXPECT_FALSE(morph.cached_mesh);
    }

    MorphViewerScope viewer;
    g_morphTestView = {};
    g_morphTestView.ratio = 0.5f;
    morph.draw_instance(instance);
    ASSERT_TRUE(morph.cached_mesh);
    const gameswf::mesh_set* first = morph.cached_mesh.get();
    EXPECT_EQ(morph.last_ratio, 0.5f);
    EXPECT_EQ(morph.fill_styles[0].color.r, 128);
    morph.draw_instance(instance);
    EXPECT_EQ(morph.cached_mesh.get(), first);
    // Another scale at the same ratio keeps the mesh.
    g_morphTestView.world_matrix = gameswf::matrix(4, 0, 0, 0, 4, 0);
    morph.draw_instance(instance);
    EXPECT_EQ(morph.cached_mesh.get(), first);

    g_morphTestView.ratio = 1.0f;
    morph.draw_instance(instance);
    EXPECT_EQ(morph.last_ratio, 1.0f);
    EXPECT_EQ(morph.fill_styles[0].color.r, 255);
    EXPECT_FLOAT_EQ(morph.cached_mesh->tolerance, 0.75f * 20.0f / 4.0f);

    // A matrix without scale draws nothing and keeps the last mesh.
    g_morphTestView.world_matrix = gameswf::matrix(0, 0, 0, 0, 0, 0);
    g_morphTestView.ratio = 0.0f;
    morph.draw_instance(instance);
    EXPECT_EQ(morph.last_ratio, 1.0f);
}

TEST(ShapeDraw, BlendModesPassedToFills)
{
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 1}, {14, 13}, {15, 0}, {255, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(gameswf::shape_character_def::blend_value(c.first), c.second) << c.first;
    }
}

TEST(MorphShape, FocalAndUnsmoothedBitmapFillsParseThrough)
{
    BitWriter w;
    w.rect(0, 100, 0, 100).rect(0, 200, 0, 200).u32(0).u8(3);
    w.u8(0x13).identity().identity().u8(1).u8(0).rgba(1, 1, 1, 1).u8(9).rgba(2, 2, 2, 2);
    w.u8(0x43).u16(4).identity().identity();
    w.u8(0x00).rgba(10, 20, 30, 40).rgba(50, 60, 70, 80);
    w.u8(0);
    w.append(BitWriter().bits(0, 4).bits(0, 4).endShape().bytes());
    w.append(BitWriter().bits(0, 4).bits(0, 4).endShape().bytes());
    TagStream t(46, w.bytes());
    morph2_character_def morph;
    morph.read_morph_shape(t.in(), 46, nullptr);
    ASSERT_EQ(morph.start_shape.fill_styles.size(), 3u);
    EXPECT_EQ(morph.start_shape.fill_styles[0].type, 0x13);
    EXPECT_EQ(morph.start_shape.fill_styles[1].type, 0x43);
    EXPECT_EQ(morph.start_shape.fill_styles[2].color, gameswf::rgba(10, 20, 30, 40));
    EXPECT_EQ(morph.end_shape.fill_styles[2].color, gameswf::rgba(50, 60, 70, 80));
}
