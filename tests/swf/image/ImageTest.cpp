#include <gtest/gtest.h>

#include <memory>

#include "swf/image/alpha.h"
#include "swf/image/rgb.h"
#include "swf/image/rgba.h"

namespace image_test {

using namespace gameswf::image;

TEST(Image, KindsAndPitchRules)
{
    struct Case {
        std::unique_ptr<image_base> image;
        int kind;
        int pitch;
    };
    Case cases[] = {
        {std::make_unique<rgb>(5, 2), image_base::k_rgb, 16},  // 15 rounded up to 4
        {std::make_unique<rgb>(4, 2), image_base::k_rgb, 12},
        {std::make_unique<rgb>(1, 2), image_base::k_rgb, 4},
        {std::make_unique<rgba>(5, 2), image_base::k_rgba, 20},
        {std::make_unique<alpha>(5, 2), image_base::k_alpha, 5},
    };
    for (auto& c : cases) {
        EXPECT_EQ(c.image->m_kind, c.kind);
        EXPECT_EQ(c.image->m_pitch, c.pitch);
        ASSERT_FALSE(c.image->empty());
        EXPECT_EQ(c.image->scanline(1), c.image->m_data + c.pitch);
        EXPECT_EQ(c.image->scanline(2), nullptr);
        EXPECT_EQ(c.image->scanline(-1), nullptr);
        EXPECT_EQ(c.image->m_data[c.pitch * 2 - 1], 0);  // zeroed
    }
}

TEST(Image, HostileSizesGiveAnEmptyImage)
{
    const int sizes[][2] = {{0, 10}, {10, 0}, {-1, 5}, {100000, 100000}, {0x7FFFFFFF, 2}};
    for (const auto& size : sizes) {
        rgba image(size[0], size[1]);
        EXPECT_TRUE(image.empty());
        EXPECT_EQ(image.m_width, 0);
        EXPECT_EQ(image.m_height, 0);
        EXPECT_EQ(image.scanline(0), nullptr);
    }
}

}  // namespace image_test
