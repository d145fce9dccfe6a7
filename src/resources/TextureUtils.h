#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace cocos2d {
class CCData;
class CCImage;
class CCTexture2D;
} // namespace cocos2d

namespace Image {

// The texture cached under the key, else one made from the bytes: PNG when
// the key holds ".png"/".PNG", JPEG for ".jpg"/".JPG", PVR for ".pvr"/".PVR"
// (plain, CCZ or gzip by the cache's rules), JPEG for anything else. A cached
// texture that lost its GL object is reloaded from the bytes. With `keep` a
// new texture is also held until the kept textures are cleared, so
// removeUnusedTextures never drops it. Null on failure (logged, category 1).
std::shared_ptr<cocos2d::CCTexture2D> createTexture(const std::string& key,
                                                    const std::shared_ptr<cocos2d::CCData>& data, bool keep);

} // namespace Image

// The texture cached under the key; loads nothing.
std::shared_ptr<cocos2d::CCTexture2D> findCachedTexture(const std::string& key);
// The texture cached under the key, else one made from the image and cached.
std::shared_ptr<cocos2d::CCTexture2D> textureFromImage(const std::shared_ptr<cocos2d::CCImage>& image,
                                                       const std::string& key);
// Drops every cached texture that nothing else holds. Runs last in every
// frame step.
void removeUnusedTextures();

// The textures created with `keep`, by key.
const std::map<std::string, std::shared_ptr<cocos2d::CCTexture2D>>& keptTextures();
// Releases the kept textures (when World goes away).
void clearKeptTextures();

// Returns the client to the logged-out state through the hook the game
// installs (World: create it when missing, then reset its session); nothing
// while no hook is installed.
void setWorldSessionReset(std::function<void()> reset);
void resetWorldSession();
