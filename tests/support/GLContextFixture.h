#pragma once

#include <gtest/gtest.h>

#include <cstdint>

namespace testsupport {

struct Rgba {
    uint8_t r, g, b, a;
    bool operator==(const Rgba& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// A real OpenGL 2.1 context in a hidden SDL window (Mesa under Xvfb), shared
// by every test of the program. Each test starts from the engine's start-up
// GL state, the bundle of the build tree as resource root, and a black
// framebuffer of kWidth x kHeight.
class GLContextFixture : public ::testing::Test {
public:
    static constexpr int kWidth = 128;
    static constexpr int kHeight = 96;

protected:
    void SetUp() override;
    void TearDown() override;

    // The pixel at (x, y), origin bottom left, of the back buffer.
    static Rgba readPixel(int x, int y);
    static void clear();
};

std::ostream& operator<<(std::ostream& os, const Rgba& c);

} // namespace testsupport
