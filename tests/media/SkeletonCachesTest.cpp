#include "FigurePackages.h"

#include "support/GLContextFixture.h"

#include "core/Model.h"
#include "core/Updater.h"
#include "engine/CCData.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTexture2D.h"
#include "engine/CCTextureCache.h"
#include "media/SkeletonAnimation.h"
#include "media/SkeletonAnimationManager.h"
#include "media/SkeletonDecoration.h"
#include "media/SkeletonDecorationManager.h"
#include "resources/PlistReader.h"
#include "resources/TarIndex.h"
#include "resources/TextureUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace skeleton_caches_test {

std::shared_ptr<cocos2d::CCData> dataOf(const figures::Bytes& b) { return cocos2d::CCData::copyOf(b.data(), b.size()); }

TEST(SkeletonCachesTest, TextureKeysCutTheFileNameExtensionOnly)
{
    const std::pair<const char*, const char*> cases[] = {
        {"static/v1.2/items/sword.tar", "static/v1.2/items/sword/atlas.pvr.ccz"},
        {"static/v1.2/items/axe.tar", "static/v1.2/items/axe/atlas.pvr.ccz"},
        {"static/v1.2/items/plain", "static/v1.2/items/plain/atlas.pvr.ccz"},
        {"a.b.tar", "a.b/atlas.pvr.ccz"},
        {"", "/atlas.pvr.ccz"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SkeletonDecoration::textureKey(c.first), c.second) << c.first;
}

TEST(SkeletonCachesTest, KeepsTheFirstObjectPerUrlAndDropsTheUnused)
{
    auto& cache = *SkeletonAnimationManager::instance();
    cache.clear();
    const figures::Bytes baf = figures::writeBaf(figures::BafFile{});
    auto first = SkeletonAnimation::create(dataOf(baf));
    auto second = SkeletonAnimation::create(dataOf(baf));
    auto other = SkeletonAnimation::create(dataOf(baf));
    cache.add("body.tar", first);
    cache.add("body.tar", second);
    cache.add("other.tar", other);
    cache.add("empty.tar", nullptr);
    EXPECT_EQ(cache.find("body.tar"), first);
    EXPECT_EQ(cache.find("nothing.tar"), nullptr);

    const std::weak_ptr<SkeletonAnimation> watchOther = other;
    other.reset();
    second.reset();
    cache.removeUnused();
    EXPECT_TRUE(watchOther.expired());
    EXPECT_EQ(cache.find("body.tar"), first); // a skeleton still holds it
    EXPECT_EQ(cache.animations.count("empty.tar"), 1u);
    cache.removeUnused();
    EXPECT_EQ(cache.animations.size(), 2u);
    first.reset();
    cache.removeUnused();
    EXPECT_EQ(cache.animations.size(), 1u);
    cache.clear();
    EXPECT_TRUE(cache.animations.empty());
    Updater::instance()->dispatchEvent(Evt::Update, {});
}

class SkeletonDecorationCacheTest : public testsupport::GLContextFixture {
protected:
    void TearDown() override
    {
        SkeletonDecorationManager::instance()->clear();
        GLContextFixture::TearDown();
    }

    // A decoration built from a generated package the way the package loader
    // builds it: the atlas texture under the package's key, then its frames.
    static std::shared_ptr<SkeletonDecoration> fromPackage(const std::string& url, const figures::Bytes& package,
                                                           const figures::Bytes* otherPlist = nullptr)
    {
        const TarIndex index = readTarIndex(dataOf(package));
        const auto texture = Image::createTexture(SkeletonDecoration::textureKey(url),
                                                  index.extract("atlas.pvr.ccz"), false);
        const auto plist = otherPlist ? dataOf(*otherPlist) : index.extract("atlas.pvr.plist");
        return SkeletonDecoration::create(DecorationKind::SlotItem, {{"body", "x", false, false, false}}, 0, url,
                                          texture, readPlistDictionary(plist));
    }

    static std::shared_ptr<cocos2d::CCSpriteFrame> frame(const std::string& name)
    {
        return cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
    }
};

TEST_F(SkeletonDecorationCacheTest, UnloadsTheAtlasWithItsLastHolder)
{
    const std::string url = "static/v1.2/items/mail.tar";
    const std::string key = SkeletonDecoration::textureKey(url);
    auto decoration = fromPackage(url, figures::decorationPackage(figures::slotItemDecoration("cache_mail", 0x3060A0)));
    ASSERT_TRUE(decoration->texture);
    EXPECT_TRUE(decoration->framesLoaded);
    EXPECT_EQ(decoration->url, url);
    ASSERT_TRUE(frame("cache_mail_00.png"));
    EXPECT_EQ(frame("cache_mail_01.png")->getTexture(), decoration->texture);
    EXPECT_EQ(cocos2d::CCTextureCache::sharedTextureCache()->textureForKey(key), decoration->texture);

    auto& cache = *SkeletonDecorationManager::instance();
    cache.add(url, decoration);
    cache.add(url, fromPackage(url, figures::decorationPackage(figures::slotItemDecoration("cache_mail", 1))));
    EXPECT_EQ(cache.find(url), decoration);

    // A sprite still drawing from the atlas keeps frames and texture.
    auto spriteHold = decoration->texture;
    decoration.reset();
    cache.removeUnused();
    EXPECT_FALSE(cache.find(url));
    EXPECT_TRUE(frame("cache_mail_00.png"));
    EXPECT_EQ(cocos2d::CCTextureCache::sharedTextureCache()->textureForKey(key), spriteHold);
    cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromTexture(spriteHold);
    cocos2d::CCTextureCache::sharedTextureCache()->removeTexture(spriteHold);

    // The last holder takes both along.
    decoration = fromPackage(url, figures::decorationPackage(figures::slotItemDecoration("cache_mail", 2)));
    cache.add(url, decoration);
    const std::weak_ptr<cocos2d::CCTexture2D> watch = decoration->texture;
    decoration.reset();
    cache.removeUnused();
    EXPECT_FALSE(frame("cache_mail_00.png"));
    EXPECT_FALSE(cocos2d::CCTextureCache::sharedTextureCache()->textureForKey(key));
    EXPECT_TRUE(watch.expired());
}

TEST_F(SkeletonDecorationCacheTest, DropsFramesOutsideTheTexture)
{
    const figures::AtlasPicture inside{"cache_in_00.png", 8, 8, 0xFF0000};
    const figures::AtlasPicture outside{"cache_out_00.png", 8, 8, 0x00FF00};
    const figures::Bytes small = figures::decorationPackage({"small", {inside}});
    const figures::Atlas both = figures::buildAtlas({inside, outside}, "atlas.pvr.ccz");
    auto decoration = fromPackage("cache/outside.tar", small, &both.plist);
    ASSERT_TRUE(decoration->texture);
    EXPECT_TRUE(decoration->framesLoaded);
    EXPECT_TRUE(frame("cache_in_00.png"));
    EXPECT_FALSE(frame("cache_out_00.png"));
}

TEST_F(SkeletonDecorationCacheTest, AnUndecodableAtlasLoadsNoFrames)
{
    const figures::Bytes broken = figures::writeTar({{"atlas.pvr.ccz", {'C', 'C', 'Z', '!', 0}},
                                                     {"atlas.pvr.plist", figures::buildAtlas({{"cache_b_00.png", 4, 4, 1}},
                                                                                             "atlas.pvr.ccz")
                                                                             .plist}});
    auto decoration = fromPackage("cache/broken.tar", broken);
    EXPECT_FALSE(decoration->texture);
    EXPECT_FALSE(decoration->framesLoaded);
    EXPECT_FALSE(frame("cache_b_00.png"));
}

TEST_F(SkeletonDecorationCacheTest, ReloadsItsTextureFromALaterPackageRead)
{
    const std::string url = "cache/reload.tar";
    auto decoration = fromPackage(url, figures::decorationPackage({"small", {{"cache_r_00.png", 4, 4, 0x112233}}}));
    ASSERT_TRUE(decoration->texture);
    EXPECT_EQ(decoration->texture->getPixelsWide(), 4u);
    Model::instance()->addListener(Evt::ResourceLoaded, decoration.get());
    const figures::Bytes bigger =
        figures::decorationPackage({"big", {{"cache_r_00.png", 4, 4, 1}, {"cache_r_01.png", 40, 4, 2}}});
    // Another URL is not for this decoration; a failed read changes nothing.
    Model::instance()->dispatchEvent(Evt::ResourceLoaded,
                                     {{"url", std::string("other.tar")}, {"success", true}, {"data", dataOf(bigger)}});
    EXPECT_TRUE(Model::instance()->hasListener(Evt::ResourceLoaded, decoration.get()));
    Model::instance()->dispatchEvent(Evt::ResourceLoaded, {{"url", url}, {"success", true}, {"data", dataOf(bigger)}});
    EXPECT_FALSE(Model::instance()->hasListener(Evt::ResourceLoaded, decoration.get()));
    EXPECT_EQ(decoration->texture->getPixelsWide(), 64u);
}

} // namespace skeleton_caches_test
