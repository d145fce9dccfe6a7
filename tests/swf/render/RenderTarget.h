#pragma once

#include "support/GLContextFixture.h"

#include <cstdint>

namespace swf_render_test {

// An offscreen framebuffer of the fixture's size with colour and an 8-bit
// stencil, so that masks work whatever the window's visual holds. Bound for
// the life of the test; pixels read from it, origin bottom left.
class RenderTargetTest : public testsupport::GLContextFixture {
protected:
    static constexpr float kTwips = 20.0f;

    void SetUp() override;
    void TearDown() override;

    static testsupport::Rgba pixel(int x, int y);
    // Clears the target to a colour (0..255 channels).
    static void clearTo(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);

private:
    uint32_t framebuffer_ = 0;
    uint32_t colour_ = 0;
    uint32_t depthStencil_ = 0;
};

} // namespace swf_render_test
