#include "engine/CCBMFontConfiguration.h"
#include "engine/CCFileUtils.h"
#include "engine/CCImage.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every bitmap font the build renders covers the texts of the GUI: ASCII,
// Latin-1, Cyrillic, "?" and "…", with kerning, and every glyph's rectangle
// lies inside its atlas and holds ink where it has a size.
TEST(BundleFonts, EveryFamilyAndStyleIsCompleteAndFitsItsAtlas)
{
    cocos2d::setResourceRoot(testsupport::binaryDir());
    std::vector<uint32_t> required;
    for (uint32_t c = 0x20; c <= 0x7E; ++c)
        required.push_back(c);
    for (uint32_t c = 0xA0; c <= 0xFF; ++c)
        required.push_back(c);
    for (uint32_t c = 0x400; c <= 0x45F; ++c)
        required.push_back(c);
    required.push_back(0x2026);

    const char* faces[] = {"small",          "small_bold",      "small_outlined",  "small_gradient", "normal",
                           "normal_bold",    "normal_outlined", "normal_gradient", "large",          "large_bold",
                           "large_outlined", "huge",            "huge_bold",       "huge_outlined",  "area",
                           "invert",         "login_large",     "login_normal",    "login_small"};
    for (const char* face : faces) {
        {
            const std::string path = std::string("static/data/font/") + face + ".fnt";
            SCOPED_TRACE(path);
            cocos2d::CCBMFontConfiguration font;
            ASSERT_TRUE(font.parseFile(path));
            EXPECT_GT(font.commonHeight(), 0u);
            EXPECT_GT(font.kerningCount(), 0u);
            EXPECT_EQ(font.atlasFile(), std::string("static/data/font/") + face + ".png");
            for (uint32_t c : required)
                EXPECT_TRUE(font.glyphs().count(int32_t(c))) << "missing " << c;
            EXPECT_EQ(font.fallbackGlyph().code, uint32_t('?'));

            const std::string png = testsupport::readFile(cocos2d::fullPathForFilename(font.atlasFile()));
            cocos2d::CCImage image;
            ASSERT_TRUE(image.initWithPngData(reinterpret_cast<const uint8_t*>(png.data()), int32_t(png.size())));
            ASSERT_TRUE(image.hasAlpha());
            const int w = image.getWidth(), h = image.getHeight();
            for (const auto& entry : font.glyphs()) {
                const cocos2d::CCBMFontGlyph& g = entry.second;
                ASSERT_GE(g.x, 0.0f);
                ASSERT_GE(g.y, 0.0f);
                ASSERT_LE(g.x + g.width, float(w)) << entry.first;
                ASSERT_LE(g.y + g.height, float(h)) << entry.first;
                if (g.width == 0.0f || g.height == 0.0f)
                    continue;
                int ink = 0;
                for (int y = int(g.y); y < int(g.y + g.height); ++y)
                    for (int x = int(g.x); x < int(g.x + g.width); ++x)
                        ink += image.getData()[(size_t(y) * size_t(w) + size_t(x)) * 4 + 3] != 0;
                EXPECT_GT(ink, 0) << entry.first;
            }
        }
    }
}

} // namespace
