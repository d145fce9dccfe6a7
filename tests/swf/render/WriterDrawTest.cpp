#include "swf/SwfMovieLoad.h"
#include "swf/shape/ShapeDrawFixture.h"
#include "SwfWriter/SwfFontOutlines.h"
#include "SwfWriter/SwfMorphShape.h"
#include "SwfWriter/SwfMovie.h"
#include "swf/movie_def_impl.h"
#include "swf/render_handler_ogles.h"
#include "swf/shape/fill_style.h"
#include "swf/shape/line_style.h"
#include "swf/shape/mesh_set.h"
#include "swf/shape/morph2_character_def.h"
#include "swf/shape/shape_character_def.h"
#include "swf/text/cxform.h"
#include "swf/text/font.h"
#include "swf/text/matrix.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <vector>

namespace swf_render_test {

using testsupport::Rgba;

namespace {

// Movies of the SWF writer, read by the player's loader and drawn through
// the OpenGL render handler.
class WriterDrawTest : public shape_test::ShapeDrawFixture {
protected:
    static constexpr float kTwips = 20.0f;
    static bool isInk(const Rgba& p) { return p.r > 200 && p.g > 200 && p.b > 200; }
    static bool isBlank(const Rgba& p) { return p.r < 40 && p.g < 40 && p.b < 40; }
};

} // namespace

TEST_F(WriterDrawTest, DejaVuGlyphsOfAFontTagDrawAsText)
{
    // "IOI" in white at 60 pixels per em from a DefineFont3 of DejaVu Sans,
    // each glyph placed at its advance as static text draws it.
    const swfwriter::FontOutlines dejavu = swfwriter::readFontOutlines(swfwriter::dejaVuSansPath(), "IO", 20480);
    ASSERT_EQ(dejavu.glyphs.size(), 2u) << "DejaVu Sans from fonts-dejavu-core";
    swfwriter::Movie writer(8);
    const uint16_t fontId = swfwriter::defineFont(writer, dejavu, swfwriter::FontTagKind::DefineFont3);
    writer.showFrame();
    auto def = swf_movie_bytes::readMovie(writer.bytes());
    auto* f = static_cast<gameswf::font*>(def->lookup_font(fontId));
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->glyphs.size(), 2u);

    const float em = 60.0f;
    const float unitToPixel = em / float(f->units_per_em());
    const float baseline = 70.0f;
    std::vector<gameswf::fill_style> ink(1);
    ink[0].color = gameswf::rgba(255, 255, 255, 255);
    const std::vector<gameswf::line_style> noLines;
    struct Placed {
        int glyph;
        float x; // pixels
    };
    std::vector<Placed> placed;
    float x = 4.0f;
    for (char c : std::string("IOI")) {
        const int index = f->glyph_index(uint16_t(c));
        ASSERT_GE(index, 0);
        placed.push_back({index, x});
        x += f->advance_table.at(size_t(index)) * unitToPixel;
    }
    ASSERT_LT(x, float(kWidth));
    beginFrame();
    for (const Placed& p : placed) {
        const float s = unitToPixel * kTwips;
        f->glyph_shape(p.glyph)->draw_with_cache(gameswf::matrix(s, 0, p.x * kTwips, 0, s, baseline * kTwips),
                                                 gameswf::cxform(), ink, noLines, 0, 1.0f);
    }
    handler.end_frame();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    // Points of the glyph boxes in movie pixels.
    auto at = [&](const Placed& p, float u, float v) {
        const swfwriter::Rect& b = dejavu.glyphs[size_t(p.glyph)].bounds;
        const float gx = p.x + (float(b.xMin) + u * float(b.xMax - b.xMin)) * unitToPixel;
        const float gy = baseline + (float(b.yMin) + v * float(b.yMax - b.yMin)) * unitToPixel;
        return moviePixel(int(gx), int(gy));
    };
    for (int i : {0, 2}) {
        SCOPED_TRACE(i);
        // The 'I' is one bar: ink through its middle, its top and its foot.
        EXPECT_TRUE(isInk(at(placed[size_t(i)], 0.5f, 0.5f))) << at(placed[size_t(i)], 0.5f, 0.5f);
        EXPECT_TRUE(isInk(at(placed[size_t(i)], 0.5f, 0.1f)));
        EXPECT_TRUE(isInk(at(placed[size_t(i)], 0.5f, 0.9f)));
    }
    // The 'O': a ring with a hole, ink at its sides, none in its middle or
    // outside its box corners.
    EXPECT_TRUE(isBlank(at(placed[1], 0.5f, 0.5f))) << at(placed[1], 0.5f, 0.5f);
    EXPECT_TRUE(isInk(at(placed[1], 0.04f, 0.5f))) << at(placed[1], 0.04f, 0.5f);
    EXPECT_TRUE(isInk(at(placed[1], 0.96f, 0.5f))) << at(placed[1], 0.96f, 0.5f);
    EXPECT_TRUE(isInk(at(placed[1], 0.5f, 0.03f))) << at(placed[1], 0.5f, 0.03f);
    EXPECT_TRUE(isBlank(at(placed[1], 0.02f, 0.02f))) << at(placed[1], 0.02f, 0.02f);
    // Between the glyphs and above the capitals: nothing.
    EXPECT_TRUE(isBlank(moviePixel(int(placed[1].x), int(baseline - 0.5f * em))));
    EXPECT_TRUE(isBlank(moviePixel(int(placed[1].x) + 10, int(baseline - 0.9f * em))));

    // The two 'I's share the glyph's one cached mesh set.
    EXPECT_EQ(f->glyph_shape(placed[0].glyph)->mesh_cache.size(), 1u);
}

TEST_F(WriterDrawTest, ShapesOfEveryVersionDrawCurvesAndGradients)
{
    // A green disc-like path of four curves around (30, 30), radius 20, and
    // a rectangle at x 70..126 with a red-to-blue ramp across it; in
    // DefineShape, DefineShape2 and DefineShape3.
    swfwriter::Shape shape;
    const uint16_t green = shape.addFill(swfwriter::FillStyle::solid({0, 200, 0, 255}));
    const double rampScale = 56.0 * 20.0 / 32768.0;
    const uint16_t ramp = shape.addFill(swfwriter::FillStyle::gradientOf(
        swfwriter::FillKind::LinearGradient, swfwriter::Matrix::scale(rampScale, rampScale, 98 * 20, 30 * 20),
        {{0, {255, 0, 0, 255}}, {255, {0, 0, 255, 255}}}));
    auto px = [](int v) { return v * 20; };
    shape.moveTo(px(50), px(30));
    shape.setFill0(0);
    shape.setFill1(green);
    shape.curveTo(px(50), px(50), px(30), px(50));
    shape.curveTo(px(10), px(50), px(10), px(30));
    shape.curveTo(px(10), px(10), px(30), px(10));
    shape.curveTo(px(50), px(10), px(50), px(30));
    shape.rectangle(swfwriter::Rect::pixels(70, 10, 56, 40), ramp);

    for (int version : {1, 2, 3}) {
        SCOPED_TRACE(version);
        swfwriter::Movie writer(8);
        const uint16_t id = writer.defineShape(shape, version);
        writer.showFrame();
        auto def = swf_movie_bytes::readMovie(writer.bytes());
        auto* s = dynamic_cast<gameswf::shape_character_def*>(def->lookup_character(id));
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->fill_styles.size(), 2u);
        clear();
        beginFrame();
        s->draw_with_cache(gameswf::matrix(), gameswf::cxform(), s->fill_styles, s->line_styles, 0, 1.0f);
        handler.end_frame();
        expectNear(moviePixel(30, 30), 0, 200, 0);
        expectNear(moviePixel(43, 43), 0, 200, 0);
        // The curves pass (45, 45): the corner of their box stays empty.
        expectNear(moviePixel(48, 48), 0, 0, 0);
        expectNear(moviePixel(12, 12), 0, 0, 0);
        const Rgba left = moviePixel(72, 30);
        const Rgba middle = moviePixel(98, 30);
        const Rgba right = moviePixel(124, 30);
        EXPECT_GT(left.r, 220) << left;
        EXPECT_LT(left.b, 40) << left;
        EXPECT_NEAR(middle.r, 128, 12) << middle;
        EXPECT_NEAR(middle.b, 128, 12) << middle;
        EXPECT_LT(right.r, 40) << right;
        EXPECT_GT(right.b, 220) << right;
        expectNear(moviePixel(98, 55), 0, 0, 0);
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(WriterDrawTest, WriterMorphShapeDrawsAtItsRatios)
{
    // A red 40-pixel square at (0, 0) morphing into a blue 60-pixel square at
    // (60, 20), through DefineMorphShape2 read by the movie loader.
    swfwriter::MorphShape morph;
    const uint16_t fill = morph.addFill(swfwriter::MorphFillStyle::solid({255, 0, 0, 255}, {0, 0, 255, 255}));
    morph.start.rectangle(swfwriter::Rect::pixels(0, 0, 40, 40), fill);
    morph.end.moveTo(60 * 20, 20 * 20);
    morph.end.lineTo(120 * 20, 20 * 20);
    morph.end.lineTo(120 * 20, 80 * 20);
    morph.end.lineTo(60 * 20, 80 * 20);
    morph.end.lineTo(60 * 20, 20 * 20);
    swfwriter::Movie writer(8);
    const uint16_t id = swfwriter::defineMorphShape(writer, morph, 2);
    writer.showFrame();
    auto def = swf_movie_bytes::readMovie(writer.bytes());
    auto* shape = dynamic_cast<gameswf::morph2_character_def*>(def->lookup_character(id));
    ASSERT_NE(shape, nullptr);

    struct Case {
        float ratio;
        int insideX, insideY, outsideX, outsideY;
        int r, b;
    };
    const Case cases[] = {
        {0.0f, 20, 20, 50, 20, 255, 0},
        {0.5f, 50, 30, 20, 5, 128, 128},  // a 50-pixel square at (30, 10)
        {1.0f, 90, 50, 30, 30, 0, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        shape->interpolate(c.ratio);
        gameswf::mesh_set set(shape, 20.0f, int(shape->fill_styles.size()), int(shape->line_styles.size()));
        clear();
        beginFrame();
        set.draw(gameswf::matrix(), gameswf::cxform(), shape->fill_styles, shape->line_styles, 0);
        handler.end_frame();
        expectNear(moviePixel(c.insideX, c.insideY), c.r, 0, c.b);
        expectNear(moviePixel(c.outsideX, c.outsideY), 0, 0, 0);
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

} // namespace swf_render_test
