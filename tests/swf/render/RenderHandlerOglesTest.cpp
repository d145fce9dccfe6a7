#include "RenderTarget.h"

#include "engine/CCImage.h"
#include "engine/CCTexture2D.h"
#include "engine/CCTextureCache.h"
#include "engine/GLState.h"
#include "swf/SwfMovieLoad.h"
#include "swf/SwfTestBytes.h"
#include "SwfWriter/SwfMovie.h"
#include "swf/bitmap_info_cocos.h"
#include "swf/bitmap_tag_loaders.h"
#include "swf/bitmap_info_ogl.h"
#include "swf/bogus_bi.h"
#include "swf/image/rgb.h"
#include "swf/image/rgba.h"
#include "swf/movie_def_impl.h"
#include "swf/render_handler_ogles.h"
#include "swf/script/player.h"
#include "swf/rgba.h"
#include "swf/script/smart_ptr.h"
#include "swf/shape/fill_style.h"
#include "swf/text/cxform.h"
#include "swf/text/matrix.h"
#include "swf/text/rect.h"
#include "swf/video_handler_ogles.h"

#include <GL/gl.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

namespace swf_render_test {

using testsupport::Rgba;

class RenderHandlerOglesTest : public RenderTargetTest {
protected:
    void SetUp() override
    {
        RenderTargetTest::SetUp();
        gameswf::s_render_handler = &handler;
    }
    void TearDown() override
    {
        gameswf::s_render_handler = nullptr;
        RenderTargetTest::TearDown();
    }

    // The frame covers the target one twip-pixel to one GL pixel: pixel
    // (x, y) is twips (20 x, 20 y).
    void beginFrame(uint32_t background = 0)
    {
        handler.begin_frame(background, 0, 0, kWidth, kHeight, 0, kWidth * kTwips, 0, kHeight * kTwips);
    }

    // A rectangle of pixels as a triangle strip of twips.
    static std::vector<int16_t> rectStrip(int x0, int y0, int x1, int y1)
    {
        const int16_t a = int16_t(x0 * 20), b = int16_t(y0 * 20), c = int16_t(x1 * 20), d = int16_t(y1 * 20);
        return {a, b, c, b, a, d, c, d};
    }
    void fillRect(int x0, int y0, int x1, int y1)
    {
        const auto strip = rectStrip(x0, y0, x1, y1);
        handler.draw_triangle_strip(strip.data(), 4);
    }

    static gameswf::cxform transform(float rm, float ra, float gm, float ga, float bm, float ba, float am, float aa)
    {
        gameswf::cxform c;
        const float v[8] = {rm, ra, gm, ga, bm, ba, am, aa};
        for (int i = 0; i < 4; ++i) {
            c.m_[i][0] = v[i * 2];
            c.m_[i][1] = v[i * 2 + 1];
        }
        return c;
    }

    // An RGBA bitmap of w x h from straight colours given per pixel.
    gameswf::bitmap_info* rgbaBitmap(int w, int h, const std::vector<gameswf::rgba>& pixels)
    {
        gameswf::image::rgba im(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Handed to the renderer premultiplied.
                const auto& p = pixels[size_t(y * w + x)];
                uint8_t* d = im.scanline(y) + x * 4;
                d[0] = uint8_t((p.r * p.a + 127) / 255);
                d[1] = uint8_t((p.g * p.a + 127) / 255);
                d[2] = uint8_t((p.b * p.a + 127) / 255);
                d[3] = p.a;
            }
        return handler.create_bitmap_rgba(&im);
    }

    // Bitmap pixels of `scale` screen pixels each, from the origin.
    static gameswf::matrix bitmapScale(float pixelsPerTexel)
    {
        const float k = 1.0f / (pixelsPerTexel * kTwips);
        return gameswf::matrix(k, 0, 0, 0, k, 0);
    }

    // A 20 x 20 square filled with a bitmap of 10 pixels per texel over
    // black; the pixel at its centre.
    Rgba drawBitmapSquare(gameswf::bitmap_info* bi)
    {
        clearTo(0, 0, 0);
        beginFrame();
        handler.set_fill_bitmap(0, bi, bitmapScale(10), true);
        fillRect(0, 0, 20, 20);
        const Rgba p = pixel(10, 10);
        handler.end_frame();
        return p;
    }

    static void expectNear(const Rgba& got, int r, int g, int b, int tolerance = 2)
    {
        EXPECT_NEAR(got.r, r, tolerance) << got;
        EXPECT_NEAR(got.g, g, tolerance) << got;
        EXPECT_NEAR(got.b, b, tolerance) << got;
    }

    gameswf::render_handler_ogles handler;
};

TEST_F(RenderHandlerOglesTest, FrameMapsTwipsToTheTargetAndDrawsTheBackgroundOnlyWithAlpha)
{
    beginFrame(0x00FF0000); // blue, alpha 0: nothing
    EXPECT_EQ(pixel(64, 48), (Rgba{0, 0, 0, 255}));
    handler.end_frame();

    beginFrame(0xFFFF0000); // opaque blue over the whole frame
    EXPECT_EQ(pixel(0, 0), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(pixel(127, 95), (Rgba{0, 0, 255, 255}));
    // Twips (200, 100) to (400, 300) land on pixels 10..20 x 5..15.
    handler.set_fill_color(0, gameswf::rgba(255, 0, 0, 255));
    const int16_t strip[] = {200, 100, 400, 100, 200, 300, 400, 300};
    handler.draw_triangle_strip(strip, 4);
    EXPECT_EQ(pixel(15, 10), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixel(25, 10), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(pixel(15, 20), (Rgba{0, 0, 255, 255}));
    handler.end_frame();
    // A half-transparent background over black: half its colour.
    clearTo(0, 0, 0);
    handler.set_blend_factors(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    beginFrame(0x80FF0000);
    expectNear(pixel(64, 48), 0, 0, 128);
    handler.end_frame();
    handler.set_blend_factors(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The frame's push is popped; the stack is back to one entry.
    EXPECT_EQ(cocos2d::GLState::instance().modelViewStack.size(), 1u);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(RenderHandlerOglesTest, SolidFillsGoThroughTheColourTransformClamped)
{
    struct Case {
        gameswf::cxform cx;
        gameswf::rgba color;
        int r, g, b;
    };
    const Case cases[] = {
        {gameswf::cxform(), {200, 100, 50, 255}, 200, 100, 50},
        {transform(2, 0, 1, 0, 1, 0, 1, 0), {200, 100, 50, 255}, 255, 100, 50},      // 400 clamps to 255
        {transform(1, -300, 1, 0, 1, 0, 1, 0), {200, 100, 50, 255}, 0, 100, 50},     // below 0 clamps to 0
        {transform(1, 0, 1, 40, 0.5f, 0, 1, 0), {200, 100, 50, 255}, 200, 140, 25},
        {gameswf::cxform(), {255, 255, 255, 128}, 128, 128, 128},                     // straight alpha over black
        {transform(1, 0, 1, 0, 1, 0, 0, 0), {255, 255, 255, 255}, 0, 0, 0},          // alpha multiplied away
    };
    for (const auto& c : cases) {
        clearTo(0, 0, 0);
        beginFrame();
        handler.set_color_transform(c.cx);
        handler.set_fill_color(0, c.color);
        fillRect(10, 10, 30, 30);
        expectNear(pixel(20, 20), c.r, c.g, c.b);
        EXPECT_EQ(pixel(40, 40), (Rgba{0, 0, 0, 255}));
        handler.end_frame();
    }
    // The multiplier scales the colour before the transform.
    handler.set_color_transform(gameswf::cxform());
    handler.set_color_multiplier(0.5f, 1, 1, 1);
    handler.set_fill_color(0, gameswf::rgba(200, 100, 50, 255));
    EXPECT_EQ(handler.style(0).color[0], 100);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(RenderHandlerOglesTest, BitmapFillsBlendPremultiplied)
{
    // Left texel opaque red, right texel half-transparent white.
    gameswf::smart_ptr<gameswf::bitmap_info> bi =
        rgbaBitmap(2, 1, {{255, 0, 0, 255}, {255, 255, 255, 128}});
    struct Case {
        uint8_t background[3];
        Rgba left, right;
    };
    const Case cases[] = {
        {{0, 0, 0}, {255, 0, 0, 255}, {128, 128, 128, 255}},    // half its colour over black
        {{0, 0, 255}, {255, 0, 0, 255}, {128, 128, 255, 255}},  // half of it plus half the blue
    };
    for (const auto& c : cases) {
        clearTo(c.background[0], c.background[1], c.background[2]);
        beginFrame();
        handler.set_fill_bitmap(0, bi.get(), bitmapScale(20), true);
        fillRect(0, 0, 40, 20);
        expectNear(pixel(5, 5), c.left.r, c.left.g, c.left.b);
        expectNear(pixel(35, 5), c.right.r, c.right.g, c.right.b);
        handler.end_frame();
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(RenderHandlerOglesTest, GradientFillsFadeThroughPremultipliedRamps)
{
    // Opaque red fading to transparent red across the frame's width.
    gameswf::fill_style style;
    style.type = gameswf::fill_style::LINEAR_GRADIENT;
    gameswf::gradient_entry from, to;
    from.ratio = 0;
    from.color = gameswf::rgba(255, 0, 0, 255);
    to.ratio = 255;
    to.color = gameswf::rgba(255, 0, 0, 0);
    style.gradients = {from, to};
    // The gradient square (-16384..16384) over the 2560 twips of the width.
    const float k = kWidth * kTwips / 32768.0f;
    style.gradient_matrix =
        gameswf::fill_style::gradient_space(gameswf::matrix(k, 0, kWidth * kTwips / 2, 0, k, 0), false);
    for (const uint8_t* bg : {(const uint8_t[]){0, 0, 0}, (const uint8_t[]){0, 0, 255}}) {
        clearTo(bg[0], bg[1], bg[2]);
        beginFrame();
        style.select_fill(0, 0);
        fillRect(0, 0, kWidth, 20);
        const Rgba left = pixel(2, 10), middle = pixel(kWidth / 2, 10), right = pixel(kWidth - 3, 10);
        // Half-transparent red in the middle: half its colour plus half the background.
        expectNear(left, 255, 0, 0, 6);
        expectNear(middle, 128, 0, bg[2] / 2, 8);
        expectNear(right, 0, 0, bg[2], 6);
        handler.end_frame();
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(RenderHandlerOglesTest, BitmapColourTransformsClampAndAddInASecondPass)
{
    gameswf::smart_ptr<gameswf::bitmap_info> grey = rgbaBitmap(1, 1, {{100, 100, 100, 255}});
    struct Case {
        gameswf::cxform cx;
        bool additive;
        int r, g, b;
    };
    const Case cases[] = {
        {gameswf::cxform(), false, 100, 100, 100},
        {transform(0.5f, 0, 1, 0, 1, 0, 1, 0), false, 50, 100, 100},
        {transform(2, 0, 1, 0, 1, 0, 1, 0), false, 100, 100, 100},   // multipliers clamp to 1
        {transform(1, 1, 1, 1, 1, 1, 1, 1), false, 100, 100, 100},   // addends of 1 add no pass
        // An addend above 1 draws again with (one, one): the texel times the
        // addend / 255 is added (100 + 100 x 100 / 255).
        {transform(1, 100, 1, 0, 1, 0, 1, 0), true, 139, 100, 100},
    };
    for (const auto& c : cases) {
        clearTo(0, 0, 0);
        beginFrame();
        handler.set_color_transform(c.cx);
        handler.set_fill_bitmap(0, grey.get(), bitmapScale(40), false);
        EXPECT_EQ(handler.style(0).has_add, c.additive);
        fillRect(0, 0, 20, 20);
        expectNear(pixel(10, 10), c.r, c.g, c.b, 3);
        handler.end_frame();
    }
    // After the additive pass the bitmap blend factors are back.
    EXPECT_EQ(cocos2d::GLState::instance().blendSource, int32_t(GL_SRC_ALPHA)); // end_frame's
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(RenderHandlerOglesTest, QuadModeDrawsTheBitmapCornersAndTheMultiplierScalesTransforms)
{
    gameswf::smart_ptr<gameswf::bitmap_info> bi = rgbaBitmap(2, 2, std::vector<gameswf::rgba>(4, {0, 255, 0, 255}));
    handler.set_bitmap_quads(true);
    for (const auto& st : handler.styles)
        EXPECT_TRUE(st.quad);
    beginFrame();
    // Two texels of 10 pixels each: the quad covers pixels 0..20 whatever
    // vertices the mesh gives.
    handler.set_fill_bitmap(0, bi.get(), bitmapScale(10), true);
    fillRect(100, 80, 101, 81);
    EXPECT_EQ(pixel(5, 5), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(pixel(18, 18), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(pixel(25, 5), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(pixel(100, 80), (Rgba{0, 0, 0, 255}));
    const int16_t expected[8] = {0, 0, 400, 0, 0, 400, 400, 400};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(handler.style(0).quad_coords[i], expected[i]) << i;
    handler.end_frame();
    handler.set_bitmap_quads(false);

    // The multiplier scales the transform's multipliers (not its addends).
    handler.set_color_multiplier(0.5f, 1, 1, 0.25f);
    handler.set_color_transform(transform(1, 10, 2, 0, 1, 0, 2, 3));
    EXPECT_FLOAT_EQ(handler.color_transform[0], 0.5f);
    EXPECT_FLOAT_EQ(handler.color_transform[1], 10.0f);
    EXPECT_FLOAT_EQ(handler.color_transform[2], 2.0f);
    EXPECT_FLOAT_EQ(handler.color_transform[6], 0.5f);
    EXPECT_FLOAT_EQ(handler.color_transform[7], 3.0f);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(RenderHandlerOglesTest, BitmapsWithoutSizeAreNotDrawn)
{
    gameswf::smart_ptr<gameswf::bitmap_info> empty = handler.create_bitmap_empty();
    gameswf::smart_ptr<gameswf::bitmap_info> bogus = new gameswf::render::bogus_bi;
    gameswf::smart_ptr<gameswf::bitmap_info> undecoded =
        handler.create_bitmap_from_image("swf-test-undecoded", std::make_shared<cocos2d::CCImage>());
    beginFrame();
    for (gameswf::bitmap_info* bi : {empty.get(), bogus.get(), undecoded.get(), static_cast<gameswf::bitmap_info*>(nullptr)}) {
        handler.set_fill_bitmap(0, bi, bitmapScale(1), false);
        fillRect(0, 0, 50, 50);
        EXPECT_EQ(pixel(10, 10), (Rgba{0, 0, 0, 255}));
        gameswf::rect coords(0, 1000, 0, 1000), uv(0, 1, 0, 1);
        handler.draw_bitmap_quad(gameswf::matrix(), bi, coords, uv, 0xFFFFFFFF);
    }
    handler.end_frame();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(RenderHandlerOglesTest, BitmapQuadsAndCoverageBitmapsTintPremultiplied)
{
    // Coverage 255 on the left, 128 on the right, tinted by a straight colour.
    const uint8_t coverage[2] = {255, 128};
    gameswf::smart_ptr<gameswf::bitmap_info> glyph = handler.create_bitmap_alpha(2, 1, coverage);
    beginFrame();
    gameswf::matrix m;
    m.m_[0][0] = 20; // unit square of the quad to 20 x 20 pixels... in twips
    m.m_[1][1] = 20;
    const gameswf::rect coords(0, 40 * 20 / 20.0f, 0, 20 * 20 / 20.0f);
    gameswf::rect uv(0, 1, 0, 1);
    handler.draw_bitmap_quad(m, glyph.get(), coords, uv, 0xFF0000FF); // opaque red
    expectNear(pixel(5, 5), 255, 0, 0);
    expectNear(pixel(35, 5), 128, 0, 0);
    // A half-transparent tint halves the colour over black.
    clearTo(0, 0, 0);
    handler.draw_bitmap_quad(m, glyph.get(), coords, uv, 0x80FFFFFF);
    expectNear(pixel(5, 5), 128, 128, 128);
    handler.end_frame();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(RenderHandlerOglesTest, NestedMasksDrawOnlyInTheirIntersection)
{
    clearTo(0, 0, 0);
    beginFrame();
    handler.set_fill_color(0, gameswf::rgba(255, 255, 255, 255));
    handler.begin_mask();
    fillRect(0, 0, 60, 60);
    handler.end_mask();
    handler.begin_mask();
    fillRect(30, 30, 90, 90);
    handler.end_mask();
    // Mask shapes themselves write no colour.
    EXPECT_EQ(pixel(10, 10), (Rgba{0, 0, 0, 255}));
    handler.set_fill_color(0, gameswf::rgba(0, 255, 0, 255));
    fillRect(0, 0, 128, 96);
    EXPECT_EQ(pixel(45, 45), (Rgba{0, 255, 0, 255})); // in both
    EXPECT_EQ(pixel(10, 10), (Rgba{0, 0, 0, 255}));   // outer only
    EXPECT_EQ(pixel(80, 80), (Rgba{0, 0, 0, 255}));   // inner only
    EXPECT_EQ(pixel(100, 20), (Rgba{0, 0, 0, 255}));  // neither
    // Clearing after the inner mask turns masking off at every level.
    handler.clear_masks();
    EXPECT_EQ(handler.mask_depth, 0);
    handler.set_fill_color(0, gameswf::rgba(0, 0, 255, 255));
    fillRect(0, 0, 128, 96);
    EXPECT_EQ(pixel(100, 20), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(pixel(45, 45), (Rgba{0, 0, 255, 255}));
    handler.end_frame();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(RenderHandlerOglesTest, LinesAreAtLeastOnePixelWideAndScaleWithTheMatrix)
{
    struct Case {
        gameswf::matrix m;
        float width;
        float pixels;
    };
    const Case cases[] = {
        {gameswf::matrix(), 20, 1},
        {gameswf::matrix(), 0, 1},
        {gameswf::matrix(0.01f, 0, 0, 0, 0.01f, 0), 40, 1},
        {gameswf::matrix(2, 0, 0, 0, 1, 0), 40, 3},
    };
    for (const auto& c : cases) {
        beginFrame();
        handler.set_matrix(c.m);
        handler.set_line_color(0xFF00FF00);
        handler.set_line_width(c.width);
        const int16_t line[] = {0, 200, 1000, 200};
        handler.draw_polyline(line, 2);
        GLfloat width = 0;
        glGetFloatv(GL_LINE_WIDTH, &width);
        EXPECT_FLOAT_EQ(width, c.pixels);
        handler.end_frame();
    }
    // An identity line at y = 10 pixels draws green there.
    clearTo(0, 0, 0);
    beginFrame();
    handler.set_matrix(gameswf::matrix());
    handler.set_line_width(20);
    const int16_t line[] = {0, 210, 1000, 210};
    handler.draw_polyline(line, 2);
    EXPECT_EQ(pixel(20, 10), (Rgba{0, 255, 0, 255}));
    handler.end_frame();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(RenderHandlerOglesTest, RectVisibilityAgainstTheFrame)
{
    handler.begin_frame(0, 0, 0, 128, 96, 0, 1000, 0, 800);
    struct Case {
        gameswf::rect r;
        bool visible;
    };
    const Case cases[] = {
        {{-200, -1, 0, 100}, false}, // wholly left of 0
        {{-200, 0, 0, 100}, true},   // touching 0
        {{1001, 1200, 0, 10}, false},
        {{10, 20, 800, 900}, true},
        {{10, 20, -50, -0.5f}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(handler.is_rect_visible(c.r), c.visible) << c.r.m_x_min << ".." << c.r.m_x_max;
    handler.end_frame();
    EXPECT_FALSE(handler.test_stencil(gameswf::rect(0, 10, 0, 10), 1));
}

TEST_F(RenderHandlerOglesTest, EngineBitmapsShareTexturesByNameAndReloadInPlace)
{
    auto cache = cocos2d::CCTextureCache::sharedTextureCache();
    auto solid = [](uint8_t r, uint8_t g, uint8_t b) {
        std::unique_ptr<uint8_t[]> px(new uint8_t[4 * 4 * 4]);
        for (int i = 0; i < 16; ++i) {
            px[size_t(i * 4)] = r;
            px[size_t(i * 4 + 1)] = g;
            px[size_t(i * 4 + 2)] = b;
            px[size_t(i * 4 + 3)] = 255;
        }
        auto image = std::make_shared<cocos2d::CCImage>();
        image->setPixels(4, 4, 8, true, std::move(px));
        return image;
    };
    const std::string key = "swf-render-test.swf?ux=1_7";
    cache->removeAllTextures();
    gameswf::smart_ptr<gameswf::bitmap_info> first = gameswf::make_bitmap_info(key, solid(255, 0, 0));
    gameswf::smart_ptr<gameswf::bitmap_info> second = gameswf::make_bitmap_info(key, solid(0, 255, 0));
    auto* a = dynamic_cast<gameswf::bitmap_info_cocos*>(first.get());
    auto* b = dynamic_cast<gameswf::bitmap_info_cocos*>(second.get());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->get_name(), key);
    EXPECT_EQ(a->get_width(), 4); // the image's size before the texture exists
    a->make_texture();
    b->make_texture();
    ASSERT_NE(a->texture, nullptr);
    EXPECT_EQ(a->texture, b->texture); // one texture under one name
    EXPECT_EQ(cache->textureForKey(key), a->texture);
    EXPECT_TRUE(a->texture->hasPremultipliedAlpha());
    EXPECT_EQ(a->retained_image(), nullptr);
    const uint32_t name = a->texture->getName();

    auto draw = [&] {
        clearTo(0, 0, 0);
        beginFrame();
        handler.set_fill_bitmap(0, first.get(), bitmapScale(5), true);
        fillRect(0, 0, 20, 20);
        const Rgba p = pixel(10, 10);
        handler.end_frame();
        return p;
    };
    EXPECT_EQ(draw(), (Rgba{255, 0, 0, 255}));
    // A reloaded image goes into the same texture object and GL name.
    first->set_image(solid(0, 0, 255));
    a->reload_texture();
    EXPECT_EQ(a->texture->getName(), name);
    EXPECT_EQ(a->retained_image(), nullptr);
    EXPECT_EQ(draw(), (Rgba{0, 0, 255, 255}));
    cache->removeAllTextures();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(RenderHandlerOglesTest, MakeBitmapInfoWithoutAHandlerGivesTheEmptyBitmap)
{
    gameswf::s_render_handler = nullptr;
    gameswf::smart_ptr<gameswf::bitmap_info> bi = gameswf::make_bitmap_info("x_1", std::make_shared<cocos2d::CCImage>());
    ASSERT_NE(bi.get(), nullptr);
    EXPECT_NE(dynamic_cast<gameswf::render::bogus_bi*>(bi.get()), nullptr);
    EXPECT_EQ(bi->get_width(), 0);
    EXPECT_EQ(bi->get_ref_count(), 1);
    gameswf::s_render_handler = &handler;
    gameswf::smart_ptr<gameswf::bitmap_info> made = gameswf::make_bitmap_info("x_1", nullptr);
    EXPECT_NE(dynamic_cast<gameswf::bitmap_info_cocos*>(made.get()), nullptr);
}

TEST_F(RenderHandlerOglesTest, PixelBitmapsKeepACopyUntilTheirFirstBind)
{
    gameswf::image::rgb source(5, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 15; ++x)
            source.scanline(y)[x] = uint8_t(y * 100 + x);
    gameswf::smart_ptr<gameswf::bitmap_info> bi = handler.create_bitmap_rgb(&source);
    source.scanline(0)[0] = 99; // the handler copied the pixels
    ASSERT_NE(bi->get_pixels(), nullptr);
    EXPECT_EQ(bi->get_pixels()[0], 0);
    EXPECT_EQ(bi->get_bytes_per_pixel(), 3);
    EXPECT_EQ(bi->get_width(), 5);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    bi->bind_uploading();
    auto* ogl = dynamic_cast<gameswf::bitmap_info_ogl*>(bi.get());
    ASSERT_NE(ogl, nullptr);
    EXPECT_NE(ogl->texture, 0u);
    EXPECT_EQ(bi->get_pixels(), nullptr);
    EXPECT_EQ(cocos2d::GLState::instance().boundTexture, int32_t(ogl->texture));
    // The padded rows upload as they are: texel (4, 1) is row 1's bytes 12..14.
    std::vector<uint8_t> texels(5 * 2 * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    EXPECT_EQ(texels[(5 + 4) * 4], 112);
    EXPECT_EQ(texels[(5 + 4) * 4 + 2], 114);
    const uint32_t name = ogl->texture;
    bi = nullptr; // destroying it deletes the texture
    EXPECT_FALSE(glIsTexture(name));
    EXPECT_EQ(cocos2d::GLState::instance().boundTexture, 0);
}

TEST_F(RenderHandlerOglesTest, VideoHandlerMakesItsTextureOnceAndDrawsNoFrame)
{
    gameswf::smart_ptr<gameswf::video_handler> video = handler.create_video_handler();
    auto* ogles = dynamic_cast<gameswf::video_handler_ogles*>(video.get());
    ASSERT_NE(ogles, nullptr);
    EXPECT_EQ(ogles->texture, 0u);
    EXPECT_FALSE(video->clear_background);
    beginFrame();
    video->display(nullptr, 0, 0, gameswf::matrix(), gameswf::rect(0, 1000, 0, 1000), 0xFFFFFFFF);
    const uint32_t name = ogles->texture;
    EXPECT_TRUE(glIsTexture(name));
    video->display(nullptr, 0, 0, gameswf::matrix(), gameswf::rect(0, 1000, 0, 1000), 0xFFFFFFFF);
    EXPECT_EQ(ogles->texture, name);
    EXPECT_EQ(pixel(10, 10), (Rgba{0, 0, 0, 255}));
    handler.end_frame();
    video = nullptr;
    EXPECT_FALSE(glIsTexture(name));
}

// A DefineBitsLossless2 tag of one colour, 2 x 2 (format 5).
void loadSolidBitmap(gameswf::movie_def_impl* m, uint16_t id, uint8_t r, uint8_t g, uint8_t b, int code = 36)
{
    std::vector<uint8_t> pixels;
    for (int i = 0; i < 4; ++i) {
        const uint8_t px[4] = {255, r, g, b};
        pixels.insert(pixels.end(), px, px + 4);
    }
    std::vector<uint8_t> packed(compressBound(uLong(pixels.size())));
    uLongf n = uLongf(packed.size());
    compress(packed.data(), &n, pixels.data(), uLong(pixels.size()));
    packed.resize(n);
    swf_test::BitWriter body;
    body.u16(id);
    body.u8(5);
    body.u16(2);
    body.u16(2);
    body.raw(packed);
    swf_test::BitWriter file;
    file.tag(code, body.bytes(), true);
    swf_test::MemoryStream stream(file.bytes());
    stream.in.open_tag();
    if (code == 36)
        gameswf::load_define_bits_lossless2(&stream.in, code, m);
    else
        gameswf::load_define_bits_lossless(&stream.in, code, m);
}

TEST_F(RenderHandlerOglesTest, MovieTexturesAreMadeOnceSharedByNameAndReloadedInPlace)
{
    auto cache = cocos2d::CCTextureCache::sharedTextureCache();
    cache->removeAllTextures();
    handler.prepare();
    gameswf::smart_ptr<gameswf::player> owner(new gameswf::player());
    gameswf::smart_ptr<gameswf::movie_def_impl> def(new gameswf::movie_def_impl(owner.get()));
    def->set_url("render-test.swf?ux=3");
    loadSolidBitmap(def.get(), 1, 255, 0, 0);
    loadSolidBitmap(def.get(), 2, 0, 255, 0);
    loadSolidBitmap(def.get(), 1, 0, 0, 255); // the same id again: the same name
    ASSERT_EQ(def->bitmap_count(), 3);
    EXPECT_FALSE(handler.has_untextured_bitmaps(def.get()));

    std::vector<std::shared_ptr<cocos2d::CCTexture2D>> kept;
    handler.create_textures(def.get(), kept);
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0], kept[2]); // one texture under one name
    EXPECT_NE(kept[0], kept[1]);
    EXPECT_EQ(cache->textureForKey("render-test.swf?ux=3_2"), kept[1]);
    std::set<uint32_t> names;
    for (const auto& t : kept)
        names.insert(t->getName());
    // Made once: a second pass makes no texture and keeps the same objects.
    std::vector<std::shared_ptr<cocos2d::CCTexture2D>> again;
    handler.create_textures(def.get(), again);
    EXPECT_EQ(again, kept);

    auto drawBitmap = [&](int index) { return drawBitmapSquare(def->bitmap_at(index)); };
    EXPECT_EQ(drawBitmap(1), (Rgba{0, 255, 0, 255}));

    // A bitmap reload hands new images; the textures take them in place.
    {
        gameswf::smart_ptr<gameswf::movie_def_impl> reread(new gameswf::movie_def_impl(owner.get()));
        loadSolidBitmap(reread.get(), 2, 255, 255, 0);
        auto* fresh = dynamic_cast<gameswf::bitmap_info_cocos*>(reread->bitmap_at(0));
        ASSERT_NE(fresh, nullptr);
        def->bitmap_at(1)->set_image(fresh->retained_image());
    }
    handler.reload_textures(def.get());
    std::set<uint32_t> after;
    for (const auto& t : kept)
        after.insert(t->getName());
    EXPECT_EQ(after, names);
    EXPECT_EQ(drawBitmap(1), (Rgba{255, 255, 0, 255}));

    // A bitmap that is not an engine bitmap leaves the movie untextured.
    loadSolidBitmap(def.get(), 3, 1, 2, 3, 20);
    EXPECT_TRUE(handler.has_untextured_bitmaps(def.get()));
    cache->removeAllTextures();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// A movie of three bitmaps (DefineBitsLossless2, DefineBitsJPEG3 and
// DefineBitsLossless) in the given colours, written by the SWF writer.
std::vector<uint8_t> threeBitmapMovie(const swfwriter::Rgba& lossless2, const swfwriter::Rgba& jpeg3,
                                      const swfwriter::Rgba& lossless)
{
    swfwriter::Movie m;
    m.setFrameSize(swfwriter::Rect::pixels(0, 0, 64, 64));
    m.defineBitsLossless2(swfwriter::Image::filled(4, 4, lossless2), swfwriter::LosslessFormat::Rgb32);
    m.defineBitsJpeg3(swfwriter::Image::filled(8, 8, jpeg3), 95);
    m.defineBitsLossless(swfwriter::Image::filled(4, 4, lossless), swfwriter::LosslessFormat::Rgb32);
    m.showFrame();
    return m.bytes();
}

TEST_F(RenderHandlerOglesTest, BitmapReloadOfAMovieRedrawsItsTexturesWithTheNewPixels)
{
    auto cache = cocos2d::CCTextureCache::sharedTextureCache();
    cache->removeAllTextures();
    handler.prepare();
    gameswf::smart_ptr<gameswf::player> owner(new gameswf::player());
    const auto first = threeBitmapMovie({255, 0, 0, 255}, {255, 255, 255, 255}, {0, 255, 0, 255});
    gameswf::smart_ptr<gameswf::movie_def_impl> def =
        swf_movie_bytes::readMovie(first, owner.get(), "reload-test.swf?ux=1");
    ASSERT_TRUE(def->is_load_complete());
    ASSERT_EQ(def->bitmap_count(), 3);
    EXPECT_EQ(gameswf::movie_def_impl::bitmap_reloader(), &gameswf::reload_bitmap_tag);
    std::vector<std::shared_ptr<cocos2d::CCTexture2D>> kept;
    handler.create_textures(def.get(), kept);
    ASSERT_EQ(kept.size(), 2u); // the engine bitmaps; DefineBitsLossless is not one
    def->textures_created = true;

    auto drawBitmap = [&](int index) { return drawBitmapSquare(def->bitmap_at(index)); };
    expectNear(drawBitmap(0), 255, 0, 0);
    expectNear(drawBitmap(1), 255, 255, 255, 6);
    expectNear(drawBitmap(2), 0, 255, 0);

    // The movie's new bytes: the reload decodes them on its thread; the
    // textures keep the old pixels until the host reloads them.
    const auto second = threeBitmapMovie({0, 0, 255, 255}, {255, 255, 0, 128}, {255, 0, 255, 255});
    def->start_bitmap_reload(gameswf::swf_file::open_memory_copy(second.data(), int(second.size())));
    def->wait_for_frame(1 << 30);
    ASSERT_TRUE(def->is_load_complete());
    EXPECT_FALSE(def->load_failed());
    EXPECT_FALSE(def->textures_created.load());
    expectNear(drawBitmap(0), 255, 0, 0);

    handler.reload_textures(def.get());
    std::vector<std::shared_ptr<cocos2d::CCTexture2D>> again;
    handler.create_textures(def.get(), again);
    EXPECT_EQ(again, kept);
    expectNear(drawBitmap(0), 0, 0, 255);
    // JPEG3 with half alpha: premultiplied as at the first load, so over
    // black it reads half its colour.
    expectNear(drawBitmap(1), 128, 128, 0, 8);
    // DefineBitsLossless is not read again.
    expectNear(drawBitmap(2), 0, 255, 0);
    cache->removeAllTextures();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

} // namespace swf_render_test
