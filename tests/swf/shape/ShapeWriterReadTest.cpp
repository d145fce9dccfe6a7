// Shapes of writer movies, read through the movie loader: new style arrays
// in the middle of a shape and DefineShape4 with LINESTYLE2. (The record
// tests with damaged bytes, in ShapeReadTest, also run in the sanitized
// program, which holds the decoders without the standard tag table.)
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "SwfWriter/SwfMovie.h"
#include "swf/SwfMovieLoad.h"
#include "swf/shape/shape_character_def.h"

using gameswf::shape_character_def;
using gameswf::shape_path;


namespace {

// A movie holding one shape of the given DefineShape version, read back.
struct WriterShape {
    WriterShape(const swfwriter::Shape& s, int version)
    {
        swfwriter::Movie writer(10);
        id = writer.defineShape(s, version);
        writer.showFrame();
        movie = swf_movie_bytes::readMovie(writer.bytes());
        shape = dynamic_cast<shape_character_def*>(movie->lookup_character(id));
    }
    uint16_t id = 0;
    gameswf::smart_ptr<gameswf::movie_def_impl> movie;
    shape_character_def* shape = nullptr;
};

void expectEdges(const shape_path& p, float x, float y, const std::vector<std::pair<float, float>>& points)
{
    EXPECT_EQ(p.ax, x);
    EXPECT_EQ(p.ay, y);
    ASSERT_EQ(p.edges.size(), points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(p.edges[i].ax, points[i].first) << i;
        EXPECT_EQ(p.edges[i].ay, points[i].second) << i;
    }
}

}  // namespace

TEST(ShapeRead, WriterNewStylesMidShape)
{
    for (int version : {2, 3, 4}) {
        SCOPED_TRACE(version);
        swfwriter::Shape s;
        const uint16_t red = s.addFill(swfwriter::FillStyle::solid({255, 0, 0, 200}));
        const uint16_t thin = s.addLine(swfwriter::LineStyle(20, {0, 0, 255, 100}));
        s.rectangle(swfwriter::Rect{0, 1000, 0, 1000}, red, thin);
        s.newStyles();
        s.addFill(swfwriter::FillStyle::solid({1, 2, 3, 4}));
        const uint16_t green = s.addFill(swfwriter::FillStyle::solid({0, 255, 0, 255}));
        s.addLine(swfwriter::LineStyle(10, {7, 7, 7, 7}));
        const uint16_t wide = s.addLine(swfwriter::LineStyle(80, {9, 9, 9, 255}));
        s.rectangle(swfwriter::Rect{2000, 3000, -500, 500}, green, wide);
        WriterShape w(s, version);
        ASSERT_NE(w.shape, nullptr);
        const shape_character_def& shape = *w.shape;
        const uint8_t alpha = version >= 3 ? 200 : 255;
        ASSERT_EQ(shape.fill_styles.size(), 3u);
        EXPECT_EQ(shape.fill_styles[0].color, gameswf::rgba(255, 0, 0, alpha));
        EXPECT_EQ(shape.fill_styles[2].color, gameswf::rgba(0, 255, 0, 255));
        ASSERT_EQ(shape.line_styles.size(), 3u);
        EXPECT_EQ(shape.line_styles[0].width, 20);
        EXPECT_EQ(shape.line_styles[0].color.a, version >= 3 ? 100 : 255);
        EXPECT_EQ(shape.line_styles[2].width, 80);
        EXPECT_EQ(shape.line_styles[2].color, gameswf::rgba(9, 9, 9, 255));
        // The first square, the marker of the new arrays, the second square
        // whose selections are offset by the arrays before them.
        ASSERT_EQ(shape.paths.size(), 3u);
        EXPECT_EQ(shape.paths[0].fill0, 0);
        EXPECT_EQ(shape.paths[0].fill1, 1);
        EXPECT_EQ(shape.paths[0].line, 1);
        expectEdges(shape.paths[0], 0, 0, {{1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}});
        EXPECT_TRUE(shape.paths[1].new_shape);
        EXPECT_TRUE(shape.paths[1].edges.empty());
        EXPECT_EQ(shape.paths[2].fill0, 0);
        EXPECT_EQ(shape.paths[2].fill1, 3);
        EXPECT_EQ(shape.paths[2].line, 3);
        expectEdges(shape.paths[2], 2000, -500, {{3000, -500}, {3000, 500}, {2000, 500}, {2000, -500}});
        // Widened by half the widest line of either array.
        EXPECT_EQ(shape.bounds, gameswf::rect(-40, 3040, -540, 1040));
    }
}

TEST(ShapeRead, WriterDefineShape4WithLineStyle2)
{
    swfwriter::Shape s;
    s.setFillWindingRule(true);
    swfwriter::LineStyle mitred;
    mitred.width = 60;
    mitred.startCap = swfwriter::LineCap::None;
    mitred.endCap = swfwriter::LineCap::Square;
    mitred.join = swfwriter::LineJoin::Miter;
    mitred.miterLimit = 0x0380;
    mitred.noVScale = true;
    mitred.noClose = true;
    mitred.hasFill = true;
    mitred.fill = swfwriter::FillStyle::solid({10, 20, 30, 40});
    const uint16_t first = s.addLine(mitred);
    const uint16_t fill = s.addFill(swfwriter::FillStyle::solid({200, 100, 50, 25}));
    s.moveTo(0, 0);
    s.setFill1(fill);
    s.setLine(first);
    s.lineTo(400, 0);
    s.curveTo(400, 400, 0, 400);
    s.lineTo(0, 0);
    // New arrays with a LINESTYLE2 of their own.
    s.newStyles();
    swfwriter::LineStyle bevel(30, {1, 2, 3, 4});
    bevel.join = swfwriter::LineJoin::Bevel;
    bevel.pixelHinting = true;
    const uint16_t second = s.addLine(bevel);
    s.moveTo(-100, 800);
    s.setLine(second);
    s.lineTo(900, 800);
    WriterShape w(s, 4);
    ASSERT_NE(w.shape, nullptr);
    const shape_character_def& shape = *w.shape;
    EXPECT_TRUE(shape.uses_non_scaling_strokes);
    EXPECT_TRUE(shape.uses_scaling_strokes);
    EXPECT_EQ(shape.edge_bounds, gameswf::rect(-100, 900, 0, 800));
    EXPECT_EQ(shape.bounds, gameswf::rect(-130, 930, -30, 830));
    ASSERT_EQ(shape.fill_styles.size(), 1u);
    EXPECT_EQ(shape.fill_styles[0].color, gameswf::rgba(200, 100, 50, 25));
    ASSERT_EQ(shape.line_styles.size(), 2u);
    const gameswf::line_style& a = shape.line_styles[0];
    EXPECT_EQ(a.width, 60);
    EXPECT_EQ(a.start_cap, 1);
    EXPECT_EQ(a.end_cap, 2);
    EXPECT_EQ(a.join, 2);
    EXPECT_EQ(a.miter_limit, 0x0380);
    EXPECT_FALSE(a.no_hscale);
    EXPECT_TRUE(a.no_vscale);
    EXPECT_FALSE(a.pixel_hinting);
    EXPECT_TRUE(a.no_close);
    EXPECT_TRUE(a.has_fill);
    EXPECT_EQ(a.fill.color, gameswf::rgba(10, 20, 30, 40));
    const gameswf::line_style& b = shape.line_styles[1];
    EXPECT_EQ(b.width, 30);
    EXPECT_EQ(b.join, 1);
    EXPECT_EQ(b.miter_limit, 0);
    EXPECT_TRUE(b.pixel_hinting);
    EXPECT_FALSE(b.has_fill);
    EXPECT_EQ(b.color, gameswf::rgba(1, 2, 3, 4));
    ASSERT_EQ(shape.paths.size(), 3u);
    EXPECT_EQ(shape.paths[0].fill1, 1);
    EXPECT_EQ(shape.paths[0].line, 1);
    expectEdges(shape.paths[0], 0, 0, {{400, 0}, {0, 400}, {0, 0}});
    EXPECT_FALSE(shape.paths[0].edges[1].is_straight());
    EXPECT_EQ(shape.paths[0].edges[1].cx, 400.0f);
    EXPECT_EQ(shape.paths[0].edges[1].cy, 400.0f);
    EXPECT_TRUE(shape.paths[1].new_shape);
    EXPECT_EQ(shape.paths[2].line, 2);
    expectEdges(shape.paths[2], -100, 800, {{900, 800}});
}
