#include "engine/CCTextureCache.h"

#include "engine/CCFileUtils.h"
#include "engine/CCImage.h"
#include "engine/CCTexturePVR.h"

#include <algorithm>
#include <cctype>

namespace cocos2d {

std::shared_ptr<CCTextureCache> CCTextureCache::sharedTextureCache()
{
    static std::shared_ptr<CCTextureCache> cache = std::make_shared<CCTextureCache>();
    return cache;
}

CCTexture2DPtr CCTextureCache::addImage(const std::string& path)
{
    auto found = textures_.find(path);
    if (found != textures_.end())
        return found->second;
    const std::string fullPath = fullPathForFilename(path);

    std::string lower = path;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });

    if (lower.find(".pvr") != std::string::npos) {
        auto texture = std::make_shared<CCTexture2D>();
        if (CCDataPtr bytes = readPVRFile(fullPath)) {
            CCTexturePVR pvr;
            if (pvr.unpackData(bytes->bytes, bytes->size)) {
                pvr.createGLTexture();
                texture->fillFromPVR(pvr);
                textures_[path] = texture;
            }
        }
        return texture;
    }

    const bool jpeg = lower.find(".jpg") != std::string::npos || lower.find(".jpeg") != std::string::npos;
    uint64_t size = 0;
    std::unique_ptr<uint8_t[]> bytes(getFileData(fullPath.c_str(), "rb", &size));
    if (!bytes || size == 0 || size > 0x7FFFFFFF)
        return nullptr;
    auto image = std::make_shared<CCImage>();
    const bool decoded = jpeg ? image->initWithJpgData(bytes.get(), int32_t(size))
                              : image->initWithPngData(bytes.get(), int32_t(size));
    if (!decoded)
        return nullptr;
    auto texture = std::make_shared<CCTexture2D>();
    if (texture->initWithImage(image))
        textures_[path] = texture;
    return texture;
}

CCTexture2DPtr CCTextureCache::addImageForKey(const std::shared_ptr<CCImage>& image, const std::string& key)
{
    auto found = textures_.find(key);
    if (found != textures_.end()) {
        if (found->second->getName() == 0)
            found->second->initWithImage(image);
        return found->second;
    }
    auto texture = std::make_shared<CCTexture2D>();
    if (!texture->initWithImage(image))
        return nullptr;
    textures_[key] = texture;
    return texture;
}

bool CCTextureCache::fillFromPVRKey(CCTexture2D& texture, const CCDataPtr& data, const std::string& key)
{
    if (key.find(".gz") != std::string::npos || key.find(".GZ") != std::string::npos)
        return texture.initWithPVRGzipData(data);
    if (key.find(".ccz") != std::string::npos || key.find(".CCZ") != std::string::npos)
        return texture.initWithPVRCCZData(data);
    return texture.initWithPVRData(data);
}

CCTexture2DPtr CCTextureCache::addPVRDataForKey(const CCDataPtr& data, const std::string& key)
{
    auto found = textures_.find(key);
    if (found != textures_.end()) {
        if (found->second->getName() == 0)
            fillFromPVRKey(*found->second, data, key);
        return found->second;
    }
    auto texture = std::make_shared<CCTexture2D>();
    if (!fillFromPVRKey(*texture, data, key))
        return nullptr;
    textures_[key] = texture;
    return texture;
}

CCTexture2DPtr CCTextureCache::textureForKey(const std::string& key) const
{
    auto found = textures_.find(key);
    return found == textures_.end() ? nullptr : found->second;
}

void CCTextureCache::setTextureForKey(const std::string& key, const CCTexture2DPtr& texture)
{
    // The map never holds an empty pointer.
    if (!texture)
        return;
    textures_[key] = texture;
}

void CCTextureCache::removeTexture(const CCTexture2DPtr& texture)
{
    for (auto it = textures_.begin(); it != textures_.end(); ++it)
        if (it->second == texture) {
            textures_.erase(it);
            return;
        }
}

void CCTextureCache::removeUnusedTextures()
{
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.use_count() == 1)
            it = textures_.erase(it);
        else
            ++it;
    }
}

void CCTextureCache::removeAllTextures() { textures_.clear(); }

} // namespace cocos2d
