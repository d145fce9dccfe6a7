#include "engine/CCSpriteFrameCache.h"
#include "resources/PlistReader.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

TEST(AtlasDescriptions, FixturesInAllFourFormatsFillTheFrameCache)
{
    for (int format = 0; format <= 3; ++format) {
        SCOPED_TRACE(format);
        const std::string bytes = testsupport::readFile(testsupport::binaryDir() + "/fixtures/images/atlas_format" +
                                                        std::to_string(format) + ".plist");
        const auto dict = readPlistDictionary(cocos2d::CCData::copyOf(bytes.data(), bytes.size()));
        cocos2d::CCSpriteFrameCache cache;
        auto texture = std::make_shared<cocos2d::CCTexture2D>();
        cache.addSpriteFramesWithDictionary(dict, texture);
        ASSERT_EQ(cache.frameCount(), 2u);
        const auto a = cache.spriteFrameByName("a.png");
        const auto b = cache.spriteFrameByName("b.png");
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->getRect(), cocos2d::CCRectangle(2, 4, 10, 20));
        EXPECT_EQ(a->getOffset(), cocos2d::CCPoint(1, -1));
        EXPECT_EQ(a->getOriginalSize(), cocos2d::CCSize(12, 22));
        EXPECT_FALSE(a->isRotated());
        EXPECT_EQ(b->getRect(), cocos2d::CCRectangle(20, 30, 8, 6));
        EXPECT_EQ(b->isRotated(), format >= 2);
        // The property-list reader skips arrays, so format 3's aliases are not seen.
        EXPECT_EQ(cache.spriteFrameByName("x"), nullptr);
    }
}
