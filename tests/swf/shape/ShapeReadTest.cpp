#include <gtest/gtest.h>

#include "SwfWriter/SwfMovie.h"
#include "swf/SwfMovieLoad.h"
#include "swf/shape/mesh_set.h"
#include "swf/shape/shape_character_def.h"
#include "ShapeBytes.h"

using gameswf::shape_character_def;
using gameswf::shape_path;
using shape_test::BitWriter;
using shape_test::TagStream;

namespace {

// A shape payload after the character id: bounds, the given style arrays and
// the records.
std::vector<uint8_t> shapePayload(const std::vector<uint8_t>& styles, BitWriter records)
{
    BitWriter w;
    w.rect(0, 2000, 0, 2000).append(styles).append(records.bytes());
    return w.bytes();
}

std::vector<uint8_t> solidFills(int code, int countByte, int wideCount, int styles)
{
    BitWriter w;
    w.u8(uint32_t(countByte));
    if (wideCount >= 0) {
        w.u16(uint32_t(wideCount));
    }
    for (int i = 0; i < styles; ++i) {
        w.u8(0).rgb(uint8_t(i), 2, 3);
        if (code >= 23) {
            w.u8(200);
        }
    }
    return w.bytes();
}

// A filled square drawn from (0, 0), with one fill and one line style.
BitWriter squareRecords()
{
    BitWriter r;
    r.bits(1, 4).bits(1, 4);
    r.styleChange(2 | 8, 1, 0, 1, 1, 1);
    r.moveTo(0, 0).hLineBy(1000).vLineBy(1000).hLineBy(-1000).vLineBy(-1000).endShape();
    return r;
}

}  // namespace

TEST(ShapeRead, StyleCountsPerTagVersion)
{
    struct Case {
        int code;
        int countByte;
        int wideCount;   // -1: no 16-bit count follows
        int styles;
        size_t expected;
    };
    const Case cases[] = {
        {2, 255, -1, 255, 255},  // DefineShape: 255 is a count of its own
        {22, 255, 3, 3, 3},      // DefineShape2: 255 announces a 16-bit count
        {32, 255, 2, 2, 2},
        {32, 4, -1, 4, 4},
    };
    for (const Case& c : cases) {
        BitWriter lines;
        lines.u8(255).u16(1).u16(40).rgb(1, 2, 3);  // every tag: 255 then 16 bits
        if (c.code >= 23) {
            lines.u8(7);
        }
        BitWriter styles;
        styles.append(solidFills(c.code, c.countByte, c.wideCount, c.styles)).append(lines.bytes());
        TagStream t(c.code, shapePayload(styles.bytes(), squareRecords()));
        shape_character_def shape;
        shape.read_shape_tag(t.in(), c.code, true, nullptr);
        ASSERT_EQ(shape.fill_styles.size(), c.expected) << "code " << c.code;
        ASSERT_EQ(shape.line_styles.size(), 1u);
        EXPECT_EQ(shape.line_styles[0].width, 40);
        EXPECT_EQ(shape.line_styles[0].color.a, c.code >= 23 ? 7 : 255);
        EXPECT_EQ(shape.fill_styles[1].color.r, 1);
        EXPECT_EQ(shape.fill_styles[1].color.a, c.code >= 23 ? 200 : 255);
        ASSERT_EQ(shape.paths.size(), 1u) << "code " << c.code;
        EXPECT_EQ(shape.paths[0].edges.size(), 4u);
        EXPECT_EQ(shape.bounds.m_x_max, 2000.0f);
    }
}

TEST(ShapeRead, EdgeRecordsAndStyleChanges)
{
    BitWriter r;
    r.bits(2, 4).bits(1, 4);
    // Fill0 without fill bits would be ignored; here the bits exist.
    r.styleChange(2, 2, 0, 0, 2, 1).moveTo(100, 200);
    r.lineBy(10, 20).hLineBy(5).vLineBy(-7).curveBy(10, 0, 10, 10);
    // Fill1 changes: the path with edges is closed and a new one starts at the pen.
    r.styleChange(4, 0, 1, 0, 2, 1);
    r.hLineBy(-25);
    r.endShape();
    BitWriter styles;
    styles.append(solidFills(2, 2, -1, 2)).u8(0);
    TagStream t(2, shapePayload(styles.bytes(), r));
    shape_character_def shape;
    shape.read_shape_tag(t.in(), 2, true, nullptr);
    ASSERT_EQ(shape.paths.size(), 2u);
    const shape_path& a = shape.paths[0];
    EXPECT_EQ(a.fill0, 2);
    EXPECT_EQ(a.fill1, 0);
    EXPECT_EQ(a.ax, 100.0f);
    EXPECT_EQ(a.ay, 200.0f);
    ASSERT_EQ(a.edges.size(), 4u);
    EXPECT_EQ(a.edges[0].ax, 110.0f);
    EXPECT_EQ(a.edges[0].ay, 220.0f);
    EXPECT_TRUE(a.edges[0].is_straight());
    EXPECT_EQ(a.edges[1].ax, 115.0f);  // horizontal: y unchanged
    EXPECT_EQ(a.edges[1].ay, 220.0f);
    EXPECT_EQ(a.edges[2].ax, 115.0f);  // vertical: x unchanged
    EXPECT_EQ(a.edges[2].ay, 213.0f);
    EXPECT_FALSE(a.edges[3].is_straight());
    EXPECT_EQ(a.edges[3].cx, 125.0f);
    EXPECT_EQ(a.edges[3].cy, 213.0f);
    EXPECT_EQ(a.edges[3].ax, 135.0f);
    EXPECT_EQ(a.edges[3].ay, 223.0f);
    const shape_path& b = shape.paths[1];
    EXPECT_EQ(b.fill0, 2);
    EXPECT_EQ(b.fill1, 1);
    EXPECT_EQ(b.ax, 135.0f);
    EXPECT_EQ(b.ay, 223.0f);
    ASSERT_EQ(b.edges.size(), 1u);
}

TEST(ShapeRead, StyleFlagWithoutBitsReadsNothingAndKeepsThePath)
{
    BitWriter r;
    r.bits(0, 4).bits(0, 4);
    r.moveTo(0, 0).hLineBy(50);
    r.styleChange(2 | 4 | 8, 0, 0, 0, 0, 0);  // no bits to read
    r.vLineBy(50).endShape();
    TagStream t(2, shapePayload(BitWriter().u8(0).u8(0).bytes(), r));
    shape_character_def shape;
    shape.read_shape_tag(t.in(), 2, true, nullptr);
    ASSERT_EQ(shape.paths.size(), 1u);
    EXPECT_EQ(shape.paths[0].edges.size(), 2u);
}

TEST(ShapeRead, NewStylesAfterEdges)
{
    BitWriter r;
    r.bits(1, 4).bits(0, 4);
    r.styleChange(2, 1, 0, 0, 1, 0).moveTo(0, 0).hLineBy(100).vLineBy(100);
    // New styles: one more fill style; style 1 now names it.
    r.styleChange(16, 0, 0, 0, 1, 0);
    r.append(BitWriter().u8(1).u8(0).rgb(9, 9, 9).u8(0).bytes());
    r.bits(1, 4).bits(0, 4);
    r.styleChange(2, 1, 0, 0, 1, 0).hLineBy(-100);
    r.endShape();
    BitWriter styles;
    styles.append(solidFills(22, 1, -1, 1)).u8(0);
    TagStream t(22, shapePayload(styles.bytes(), r));
    shape_character_def shape;
    shape.read_shape_tag(t.in(), 22, true, nullptr);
    ASSERT_EQ(shape.fill_styles.size(), 2u);
    EXPECT_EQ(shape.fill_styles[1].color.r, 9);
    ASSERT_EQ(shape.paths.size(), 3u);
    EXPECT_EQ(shape.paths[0].fill0, 1);
    EXPECT_EQ(shape.paths[0].edges.size(), 2u);
    EXPECT_TRUE(shape.paths[1].new_shape);
    EXPECT_TRUE(shape.paths[1].edges.empty());
    // Chosen after the new arrays: offset by the styles read before them.
    EXPECT_EQ(shape.paths[2].fill0, 2);
    EXPECT_EQ(shape.paths[2].fill1, -1);
    EXPECT_EQ(shape.paths[2].line, -1);
}

TEST(ShapeRead, DamagedTagsEndTheShapeAtTheTagEnd)
{
    // A fill count larger than the bytes left: no styles, no paths.
    {
        TagStream t(22, BitWriter().rect(0, 10, 0, 10).u8(255).u16(60000).bytes());
        shape_character_def shape;
        shape.read_shape_tag(t.in(), 22, true, nullptr);
        EXPECT_TRUE(shape.fill_styles.empty());
        EXPECT_TRUE(shape.paths.empty());
    }
    // Records cut short: the complete edges before the cut are kept, nothing
    // after the tag's end is read even though a valid record lies there.
    {
        BitWriter r;
        r.bits(0, 4).bits(0, 4).moveTo(0, 0).hLineBy(10).hLineBy(20);
        std::vector<uint8_t> payload = shapePayload(BitWriter().u8(0).u8(0).bytes(), r);
        payload.resize(payload.size() - 2);
        BitWriter trailer;
        trailer.lineBy(5, 5).lineBy(5, 5).endShape();
        TagStream t(2, payload, trailer.bytes());
        shape_character_def shape;
        shape.read_shape_tag(t.in(), 2, true, nullptr);
        ASSERT_EQ(shape.paths.size(), 1u);
        EXPECT_EQ(shape.paths[0].edges.size(), 1u);
    }
}

TEST(ShapeRead, StyleIndicesBeyondTheArraysAreSkippedWhenMeshesAreBuilt)
{
    shape_character_def shape;
    shape.fill_styles.resize(1);
    shape.line_styles.resize(1);
    shape_path square;
    square.fill0 = 5;  // no such style
    square.line = 3;   // no such style
    for (auto [x, y] : {std::pair{100.f, 0.f}, {100.f, 100.f}, {0.f, 100.f}, {0.f, 0.f}}) {
        square.edges.push_back({x, y, x, y});
    }
    shape.paths.push_back(square);
    shape_path inner = square;
    inner.fill0 = 1;
    inner.line = 1;
    shape.paths.push_back(inner);
    gameswf::mesh_set set(&shape, 1.0f, int(shape.fill_styles.size()), int(shape.line_styles.size()));
    ASSERT_EQ(set.layers.size(), 1u);
    const gameswf::mesh_layer& layer = set.layers[0];
    EXPECT_LE(layer.meshes.size(), 1u);
    ASSERT_EQ(layer.outline_strips.size(), 1u);
    EXPECT_EQ(layer.outline_strips[0]->style, 0);
}

TEST(ShapeRead, DefineShape4StrokesAndLineStyle2)
{
    BitWriter w;
    w.rect(0, 2000, 0, 2000).rect(10, 1990, 10, 1990).u8(0x02);
    w.u8(0);  // no fills
    w.u8(2);
    // Round caps, miter join with its limit, a fill instead of a colour.
    w.u16(60).bits(1, 2).bits(2, 2).bits(1, 1).bits(1, 1).bits(0, 1).bits(1, 1).bits(0, 5).bits(1, 1).bits(2, 2);
    w.u16(0x0180).u8(0).rgba(1, 2, 3, 4);
    // Plain: bevel join, a colour.
    w.u16(20).bits(0, 2).bits(1, 2).bits(0, 1).bits(0, 1).bits(1, 1).bits(0, 1).bits(0, 5).bits(0, 1).bits(0, 2);
    w.rgba(9, 8, 7, 6);
    w.append(squareRecords().bytes());
    TagStream t(83, w.bytes());
    shape_character_def shape;
    shape.read_shape_tag(t.in(), 83, true, nullptr);
    EXPECT_TRUE(shape.uses_non_scaling_strokes);
    EXPECT_FALSE(shape.uses_scaling_strokes);
    EXPECT_EQ(shape.edge_bounds, gameswf::rect(10, 1990, 10, 1990));
    ASSERT_EQ(shape.line_styles.size(), 2u);
    const gameswf::line_style& a = shape.line_styles[0];
    EXPECT_EQ(a.width, 60);
    EXPECT_EQ(a.start_cap, 1);
    EXPECT_EQ(a.join, 2);
    EXPECT_TRUE(a.has_fill);
    EXPECT_TRUE(a.no_hscale);
    EXPECT_FALSE(a.no_vscale);
    EXPECT_TRUE(a.pixel_hinting);
    EXPECT_TRUE(a.no_close);
    EXPECT_EQ(a.end_cap, 2);
    EXPECT_EQ(a.miter_limit, 0x0180);
    EXPECT_EQ(a.fill.color, gameswf::rgba(1, 2, 3, 4));
    EXPECT_EQ(a.color, gameswf::rgba());  // left white
    const gameswf::line_style& b = shape.line_styles[1];
    EXPECT_EQ(b.join, 1);
    EXPECT_TRUE(b.no_vscale);
    EXPECT_EQ(b.miter_limit, 0);
    EXPECT_EQ(b.color, gameswf::rgba(9, 8, 7, 6));
    ASSERT_EQ(shape.paths.size(), 1u);
    EXPECT_EQ(shape.paths[0].edges.size(), 4u);
}
