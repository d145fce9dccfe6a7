#pragma once

#include "engine/CCData.h"
#include "engine/CCTexture2D.h"

#include <map>
#include <memory>
#include <string>

namespace cocos2d {

class CCImage;

// The process-wide registry of textures by key: each file is decoded and
// uploaded once and shared by everything drawn from it. Keys are kept exactly
// as given (two spellings of one path load twice).
class CCTextureCache {
public:
    static std::shared_ptr<CCTextureCache> sharedTextureCache();

    CCTextureCache() = default;
    virtual ~CCTextureCache() = default;
    CCTextureCache(const CCTextureCache&) = delete;
    CCTextureCache& operator=(const CCTextureCache&) = delete;

    // PVR (".pvr" anywhere in the lower-cased path), JPEG (".jpg", ".jpeg")
    // or PNG (anything else). Missing or undecodable PNG/JPEG files give null;
    // a failed PVR gives an unstored empty texture.
    CCTexture2DPtr addImage(const std::string& path);
    CCTexture2DPtr addImageForKey(const std::shared_ptr<CCImage>& image, const std::string& key);
    CCTexture2DPtr addPVRDataForKey(const CCDataPtr& data, const std::string& key);

    CCTexture2DPtr textureForKey(const std::string& key) const;
    void setTextureForKey(const std::string& key, const CCTexture2DPtr& texture);
    void removeTexture(const CCTexture2DPtr& texture);
    void removeUnusedTextures();
    void removeAllTextures();

    const std::map<std::string, CCTexture2DPtr>& textures() const { return textures_; }

private:
    bool fillFromPVRKey(CCTexture2D& texture, const CCDataPtr& data, const std::string& key);

    std::map<std::string, CCTexture2DPtr> textures_;
};

} // namespace cocos2d
