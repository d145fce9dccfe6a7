#pragma once

#include <gtest/gtest.h>

#include "support/GLContextFixture.h"
#include "swf/render_handler_ogles.h"

namespace shape_test {

// Shapes drawn through the OpenGL render handler, installed for the test;
// one GL pixel is one pixel of the movie (20 twips), whose y axis points
// down as on screen.
class ShapeDrawFixture : public testsupport::GLContextFixture {
protected:
    void SetUp() override
    {
        GLContextFixture::SetUp();
        saved_ = gameswf::s_render_handler;
        gameswf::s_render_handler = &handler;
    }
    void TearDown() override
    {
        gameswf::s_render_handler = saved_;
        GLContextFixture::TearDown();
    }
    void beginFrame() { handler.begin_frame(0, 0, 0, kWidth, kHeight, 0, kWidth * 20.0f, kHeight * 20.0f, 0); }
    // The pixel at (x, y) of the movie, origin top left.
    static testsupport::Rgba moviePixel(int x, int y) { return readPixel(x, kHeight - 1 - y); }
    static void expectNear(const testsupport::Rgba& got, int r, int g, int b)
    {
        EXPECT_NEAR(got.r, r, 3) << got;
        EXPECT_NEAR(got.g, g, 3) << got;
        EXPECT_NEAR(got.b, b, 3) << got;
    }

    gameswf::render_handler_ogles handler;

private:
    gameswf::render_handler* saved_ = nullptr;
};

}  // namespace shape_test
