#include "engine/CCFileUtils.h"
#include "engine/CCImage.h"
#include "engine/CCTextureCache.h"

#include "support/GLContextFixture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

// Named, not anonymous: the test classes derive from the fixture, and a unity
// build includes this file into another.
namespace texture_cache_tests {

class TextureCacheTest : public testsupport::GLContextFixture {
protected:
    void SetUp() override
    {
        GLContextFixture::SetUp();
        cocos2d::setResourceRoot(tmp.path());
        cache.removeAllTextures();
    }

    void copyFixture(const std::string& fixture, const std::string& as)
    {
        testsupport::writeFile(tmp.file(as),
                               testsupport::readFile(testsupport::binaryDir() + "/fixtures/images/" + fixture));
    }

    std::string fixtureBytes(const std::string& fixture)
    {
        return testsupport::readFile(testsupport::binaryDir() + "/fixtures/images/" + fixture);
    }

    testsupport::TempDir tmp;
    cocos2d::CCTextureCache cache;
};

} // namespace texture_cache_tests

using texture_cache_tests::TextureCacheTest;

TEST_F(TextureCacheTest, BranchChosenByNameAndEachPathLoadedOnce)
{
    enum Branch { Png, Jpeg, Pvr, EmptyPvr, Null };
    struct Case {
        const char* fixture;
        const char* name;
        Branch branch;
    };
    const Case cases[] = {
        {"rgba8888_4x4_v1.pvr.ccz", "a.pvr.ccz", Pvr},
        {"rgba8.png", "b.PNG", Png},
        {"ycbcr.jpg", "c.jpeg.bak", Jpeg},
        {"ycbcr.jpg", "d.JPG", Jpeg},
        {"rgba8.png", "e.dat", Png},             // anything else is a PNG
        {"rgba8.png", "f.pvr.png", EmptyPvr},    // ".pvr" anywhere wins
        {"ycbcr.jpg", "g.png", Null},            // a JPEG under a PNG name does not decode
        {"rgba8888_4x4.pvr.gz", "h.pvr.gz", Pvr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        copyFixture(c.fixture, c.name);
        const auto texture = cache.addImage(c.name);
        switch (c.branch) {
        case Png:
            ASSERT_NE(texture, nullptr);
            EXPECT_EQ(texture->getPixelFormat(), cocos2d::TexturePixelFormat::RGBA8888);
            EXPECT_EQ(texture->getContentSize(), cocos2d::CCSize(9, 7));
            break;
        case Jpeg:
            ASSERT_NE(texture, nullptr);
            EXPECT_EQ(texture->getPixelFormat(), cocos2d::TexturePixelFormat::RGB888);
            break;
        case Pvr:
            ASSERT_NE(texture, nullptr);
            EXPECT_EQ(texture->getContentSize(), cocos2d::CCSize(4, 4));
            EXPECT_NE(texture->getName(), 0u);
            break;
        case EmptyPvr:
            ASSERT_NE(texture, nullptr);
            EXPECT_EQ(texture->getName(), 0u);
            break;
        case Null:
            EXPECT_EQ(texture, nullptr);
            break;
        }
        const bool stored = c.branch == Png || c.branch == Jpeg || c.branch == Pvr;
        EXPECT_EQ(cache.textureForKey(c.name) != nullptr, stored);
        if (stored) {
            // The second call reads no file: it is gone and the texture is the same.
            std::remove(tmp.file(c.name).c_str());
            EXPECT_EQ(cache.addImage(c.name), texture);
        }
    }
    // The path is the key as written: another spelling loads again.
    copyFixture("rgba8.png", "b.PNG");
    const auto again = cache.addImage("./b.PNG");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, cache.textureForKey("b.PNG"));
}

TEST_F(TextureCacheTest, MissingFilesAreNotStoredAndLoadLater)
{
    EXPECT_EQ(cache.addImage("later.png"), nullptr);
    const auto emptyPvr = cache.addImage("later.pvr");
    ASSERT_NE(emptyPvr, nullptr);
    EXPECT_EQ(emptyPvr->getName(), 0u);
    EXPECT_TRUE(cache.textures().empty());
    copyFixture("rgba8.png", "later.png");
    copyFixture("rgba8888_4x4.pvr", "later.pvr");
    EXPECT_NE(cache.addImage("later.png"), nullptr);
    const auto pvr = cache.addImage("later.pvr");
    EXPECT_NE(pvr->getName(), 0u);
    EXPECT_EQ(cache.textures().size(), 2u);
}

TEST_F(TextureCacheTest, RegistrationsAndRemoval)
{
    const std::string png = fixtureBytes("rgba8.png");
    auto image = std::make_shared<cocos2d::CCImage>();
    ASSERT_TRUE(image->initWithPngData(reinterpret_cast<const uint8_t*>(png.data()), int32_t(png.size())));

    // A stored texture without GL storage is refilled in place.
    auto placeholder = std::make_shared<cocos2d::CCTexture2D>();
    cache.setTextureForKey("img", placeholder);
    EXPECT_EQ(cache.addImageForKey(image, "img"), placeholder);
    EXPECT_NE(placeholder->getName(), 0u);
    EXPECT_EQ(cache.addImageForKey(std::make_shared<cocos2d::CCImage>(), "bad"), nullptr);
    EXPECT_EQ(cache.textureForKey("bad"), nullptr);

    // The loader follows the key's case-sensitive suffix.
    const std::string gz = fixtureBytes("rgba8888_4x4.pvr.gz");
    const auto gzData = cocos2d::CCData::copyOf(gz.data(), gz.size());
    EXPECT_NE(cache.addPVRDataForKey(gzData, "x.pvr.GZ"), nullptr);
    EXPECT_EQ(cache.addPVRDataForKey(gzData, "x.pvr.Gz"), nullptr); // the plain loader
    const std::string ccz = fixtureBytes("rgba8888_4x4_v0.pvr.ccz");
    EXPECT_NE(cache.addPVRDataForKey(cocos2d::CCData::copyOf(ccz.data(), ccz.size()), "y.pvr.CCZ"), nullptr);

    // Unused textures go; one still held elsewhere stays. removeTexture takes
    // only the first entry, in key order, holding the texture.
    auto held = cache.textureForKey("img");
    cache.setTextureForKey("img2", held);
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.textures().size(), 2u);
    cache.removeTexture(held);
    ASSERT_EQ(cache.textures().size(), 1u);
    EXPECT_EQ(cache.textures().begin()->first, "img2");
    cache.removeAllTextures();
    EXPECT_TRUE(cache.textures().empty());
    EXPECT_NE(held->getName(), 0u); // still alive with its holder
    EXPECT_EQ(cocos2d::CCTextureCache::sharedTextureCache(), cocos2d::CCTextureCache::sharedTextureCache());
}
