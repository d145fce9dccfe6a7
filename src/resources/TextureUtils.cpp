#include "resources/TextureUtils.h"

#include "app/Logger.h"
#include "engine/CCData.h"
#include "engine/CCImage.h"
#include "engine/CCTexture2D.h"
#include "engine/CCTextureCache.h"

#include <cstdint>

namespace textureutils_detail {

enum class Decoder { Png, Jpeg, Pvr };

Decoder decoderForKey(const std::string& key)
{
    if (key.size() < 4)
        return Decoder::Jpeg;
    auto holds = [&key](const char* text) { return key.find(text) != std::string::npos; };
    if (holds(".png") || holds(".PNG"))
        return Decoder::Png;
    if (holds(".jpg") || holds(".JPG"))
        return Decoder::Jpeg;
    if (holds(".pvr") || holds(".PVR"))
        return Decoder::Pvr;
    return Decoder::Jpeg;
}

// Decodes the bytes and hands them to the cache under the key (a new entry,
// or the reload of a cached texture without a GL object).
std::shared_ptr<cocos2d::CCTexture2D> loadIntoCache(cocos2d::CCTextureCache& cache, const std::string& key,
                                                    const std::shared_ptr<cocos2d::CCData>& data)
{
    const Decoder decoder = decoderForKey(key);
    if (decoder == Decoder::Pvr)
        return cache.addPVRDataForKey(data, key);
    auto image = std::make_shared<cocos2d::CCImage>();
    if (data->bytes && data->size > 0 && data->size <= uint64_t(INT32_MAX)) {
        if (decoder == Decoder::Png)
            image->initWithPngData(data->bytes, int32_t(data->size));
        else
            image->initWithJpgData(data->bytes, int32_t(data->size));
    }
    return cache.addImageForKey(image, key);
}

std::map<std::string, std::shared_ptr<cocos2d::CCTexture2D>>& kept()
{
    static std::map<std::string, std::shared_ptr<cocos2d::CCTexture2D>> textures;
    return textures;
}

std::function<void()>& sessionReset()
{
    static std::function<void()> reset;
    return reset;
}

// Keys are addresses that may come from the server; a log line holds at most
// this much of one.
constexpr size_t maxLoggedKey = 1024;

} // namespace textureutils_detail

namespace Image {

std::shared_ptr<cocos2d::CCTexture2D> createTexture(const std::string& key,
                                                    const std::shared_ptr<cocos2d::CCData>& data, bool keep)
{
    auto cache = cocos2d::CCTextureCache::sharedTextureCache();
    if (auto cached = cache->textureForKey(key)) {
        if (cached->getName() != 0 || !data)
            return cached;
        return textureutils_detail::loadIntoCache(*cache, key, data);
    }
    if (!data)
        return nullptr;
    auto texture = textureutils_detail::loadIntoCache(*cache, key, data);
    if (!texture) {
        Vesku::Log::write(1, "Image::createTexture", key.substr(0, textureutils_detail::maxLoggedKey));
        return nullptr;
    }
    if (keep)
        textureutils_detail::kept()[key] = texture;
    return texture;
}

} // namespace Image

std::shared_ptr<cocos2d::CCTexture2D> findCachedTexture(const std::string& key)
{
    return cocos2d::CCTextureCache::sharedTextureCache()->textureForKey(key);
}

std::shared_ptr<cocos2d::CCTexture2D> textureFromImage(const std::shared_ptr<cocos2d::CCImage>& image,
                                                       const std::string& key)
{
    auto cache = cocos2d::CCTextureCache::sharedTextureCache();
    if (auto cached = cache->textureForKey(key))
        return cached;
    if (!image)
        return nullptr;
    return cache->addImageForKey(image, key);
}

void removeUnusedTextures()
{
    cocos2d::CCTextureCache::sharedTextureCache()->removeUnusedTextures();
}

const std::map<std::string, std::shared_ptr<cocos2d::CCTexture2D>>& keptTextures()
{
    return textureutils_detail::kept();
}

void clearKeptTextures()
{
    textureutils_detail::kept().clear();
}

void setWorldSessionReset(std::function<void()> reset)
{
    textureutils_detail::sessionReset() = std::move(reset);
}

void resetWorldSession()
{
    // A copy: the reset may install another hook while it runs.
    const std::function<void()> reset = textureutils_detail::sessionReset();
    if (reset)
        reset();
}
