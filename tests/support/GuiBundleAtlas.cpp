#include "support/GuiBundleAtlas.h"

#include "engine/CCData.h"
#include "engine/CCImage.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTextureCache.h"
#include "gui/core/Tileset.h"
#include "resources/PlistReader.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace testsupport {

void loadGuiBundleAtlas()
{
    auto cache = cocos2d::CCTextureCache::sharedTextureCache();
    if (cache->textureForKey(Tileset::guiAtlasKey()))
        return;
    const std::string base = binaryDir() + "/static/data/atlas_gui";
    const std::string png = readFile(base + ".png");
    auto img = std::make_shared<cocos2d::CCImage>();
    ASSERT_TRUE(img->initWithPngData(reinterpret_cast<const uint8_t*>(png.data()), int32_t(png.size())));
    auto texture = cache->addImageForKey(img, Tileset::guiAtlasKey());
    ASSERT_NE(texture, nullptr);
    const std::string text = readFile(base + ".plist");
    auto dict = readPlistDictionary(cocos2d::CCData::copyOf(text.data(), text.size()));
    ASSERT_NE(dict, nullptr);
    cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithDictionary(dict, texture);
}

} // namespace testsupport
