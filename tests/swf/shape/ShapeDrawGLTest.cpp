#include <GL/gl.h>
#include <gtest/gtest.h>

#include "ShapeDrawFixture.h"
#include "SwfWriter/SwfMovie.h"
#include "swf/SwfMovieLoad.h"
#include "swf/shape/canvas.h"
#include "swf/shape/fill_style.h"
#include "swf/shape/mesh_set.h"
#include "swf/shape/shape_character_def.h"
#include "swf/text/cxform.h"
#include "swf/text/matrix.h"

using testsupport::Rgba;

namespace {

class ShapeDrawGLTest : public shape_test::ShapeDrawFixture {
protected:
    // A rectangle of pixels filled with style 1 of the canvas.
    static void rectangle(gameswf::canvas& c, float x0, float y0, float x1, float y1)
    {
        c.move_to(x0 * 20, y0 * 20);
        c.line_to(x1 * 20, y0 * 20);
        c.line_to(x1 * 20, y1 * 20);
        c.line_to(x0 * 20, y1 * 20);
        c.end_fill();
    }
};

}  // namespace

TEST_F(ShapeDrawGLTest, SolidAndGradientFillsReachThePixels)
{
    gameswf::canvas c;
    c.begin_fill(gameswf::rgba(255, 0, 0, 255));
    rectangle(c, 10, 10, 50, 40);
    // A linear ramp from opaque blue to half-transparent white, across the
    // gradient square scaled to 64 pixels and placed from x = 60.
    gameswf::fill_style ramp;
    ramp.type = gameswf::fill_style::LINEAR_GRADIENT;
    ramp.gradients = {{0, gameswf::rgba(0, 0, 255, 255)}, {255, gameswf::rgba(255, 255, 255, 128)}};
    const float scale = 64.0f * 20.0f / 32768.0f;
    ramp.gradient_matrix =
        gameswf::fill_style::gradient_space(gameswf::matrix(scale, 0, (60 + 32) * 20.0f, 0, scale, 0), false);
    c.fill_styles.push_back(ramp);
    c.current_fill = 2;
    c.start_path(true);
    rectangle(c, 60, 10, 124, 40);

    beginFrame();
    c.draw_with_cache(gameswf::matrix(), gameswf::cxform(), c.fill_styles, c.line_styles, 0, 1.0f);
    handler.end_frame();
    expectNear(moviePixel(30, 25), 255, 0, 0);
    expectNear(moviePixel(5, 25), 0, 0, 0);
    const Rgba start = moviePixel(61, 25);  // 1.5 pixels into the ramp: ratio 6
    EXPECT_LT(start.r, 12) << start;
    EXPECT_GT(start.b, 245) << start;
    // Half way: (128, 128, 255) at alpha 191, premultiplied once, over black.
    expectNear(moviePixel(92, 25), 96, 96, 191);
    // The far end: half-transparent white over black reads half its colour.
    expectNear(moviePixel(123, 25), 128, 128, 128);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    // Drawn again at the same scale: the cached set, the same pixels.
    clear();
    beginFrame();
    c.draw_with_cache(gameswf::matrix(), gameswf::cxform(), c.fill_styles, c.line_styles, 0, 1.0f);
    handler.end_frame();
    EXPECT_EQ(c.mesh_cache.size(), 1u);
    expectNear(moviePixel(30, 25), 255, 0, 0);
}

TEST_F(ShapeDrawGLTest, ScaledAndColourTransformedShapes)
{
    gameswf::canvas c;
    c.begin_fill(gameswf::rgba(200, 100, 0, 255));
    rectangle(c, 0, 0, 10, 10);
    gameswf::cxform half;
    half.m_[0][0] = 0.5f;
    half.m_[1][1] = 50.0f;
    beginFrame();
    c.draw_with_cache(gameswf::matrix(4, 0, 20 * 20.0f, 0, 4, 20 * 20.0f), half, c.fill_styles, c.line_styles, 0,
                      1.0f);
    handler.end_frame();
    expectNear(moviePixel(40, 40), 100, 150, 0);
    expectNear(moviePixel(61, 40), 0, 0, 0);
    expectNear(moviePixel(19, 40), 0, 0, 0);
    EXPECT_FLOAT_EQ(c.mesh_cache.at(0)->tolerance, 0.75f * 20.0f / 4.0f);
}

TEST_F(ShapeDrawGLTest, WriterDefineShape4WithNewStylesDrawsBothSubShapes)
{
    // A red square in the shape's own arrays (with a LINESTYLE2 outline),
    // then new arrays and a green square over its right half: the second
    // sub-shape is drawn above the first.
    swfwriter::Shape s;
    const uint16_t red = s.addFill(swfwriter::FillStyle::solid({255, 0, 0, 255}));
    swfwriter::LineStyle outline(20, {255, 255, 255, 255});
    outline.join = swfwriter::LineJoin::Miter;
    outline.endCap = swfwriter::LineCap::Square;
    const uint16_t line = s.addLine(outline);
    s.rectangle(swfwriter::Rect::pixels(10, 10, 40, 30), red, line);
    s.newStyles();
    s.addFill(swfwriter::FillStyle::solid({0, 0, 255, 255}));
    const uint16_t green = s.addFill(swfwriter::FillStyle::solid({0, 255, 0, 255}));
    s.rectangle(swfwriter::Rect::pixels(30, 15, 40, 20), green);
    swfwriter::Movie writer(10);
    const uint16_t id = writer.defineShape(s, 4);
    writer.showFrame();
    auto def = swf_movie_bytes::readMovie(writer.bytes());
    auto* shape = dynamic_cast<gameswf::shape_character_def*>(def->lookup_character(id));
    ASSERT_NE(shape, nullptr);

    beginFrame();
    shape->draw_with_cache(gameswf::matrix(), gameswf::cxform(), shape->fill_styles, shape->line_styles, 0, 1.0f);
    handler.end_frame();
    expectNear(moviePixel(20, 25), 255, 0, 0);
    expectNear(moviePixel(40, 25), 0, 255, 0);   // green over red
    expectNear(moviePixel(45, 12), 255, 0, 0);   // red above the green square
    expectNear(moviePixel(60, 25), 0, 255, 0);   // green beyond the red square
    expectNear(moviePixel(75, 25), 0, 0, 0);
    expectNear(moviePixel(20, 50), 0, 0, 0);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
