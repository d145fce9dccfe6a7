#pragma once

#include "core/EventListener.h"
#include "core/PlistDictionary.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cocos2d {
class CCTexture2D;
}

// How a skeleton binds a decoration.
enum class DecorationKind : int32_t {
    Base = 0,      // the skeleton package's own skin, through its image table
    SkinLook = 1,  // a look coloured with the skin
    GroupLook = 2, // a look drawn in its look group's layer
    SlotItem = 3,  // a worn item
    Weapon = 4,    // a weapon
};

// A skeleton part a decoration dresses.
struct DecorationPart {
    std::string partName;
    // First piece of the decoration's frame names.
    std::string framePrefix;
    // Use the "a_" variant of the part where the animation has one.
    bool above = false;
    // The part exists as a left ("l") and a right ("r") part.
    bool pair = false;
    // Carried for the dressing; the binding ignores it.
    bool replacement = false;
};

// The atlas of one decoration (or skeleton) package with the parts it
// dresses. It owns the atlas texture; its frames live in the shared sprite
// frame cache and leave it with the texture when the last user goes.
class SkeletonDecoration : public EventListener {
public:
    // The texture cache key of a package's atlas: the URL without the file
    // name's extension (from the last "." after the last "/"), then
    // "/atlas.pvr.ccz".
    static std::string textureKey(const std::string& url);

    // A decoration over an uploaded atlas texture (may be null). With a
    // texture and a non-empty description the description's frames are added
    // to the sprite frame cache (frames outside the texture are dropped) and
    // framesLoaded is set.
    static std::shared_ptr<SkeletonDecoration> create(DecorationKind kind, std::vector<DecorationPart> parts,
                                                      int32_t lookId, const std::string& url,
                                                      const std::shared_ptr<cocos2d::CCTexture2D>& texture,
                                                      const PlistDictionaryPtr& description);

    SkeletonDecoration() = default;
    SkeletonDecoration(const SkeletonDecoration&) = delete;
    SkeletonDecoration& operator=(const SkeletonDecoration&) = delete;
    // Unloads the atlas (frames and texture cache entry) when nothing but the
    // frames, the texture cache and this decoration holds the texture.
    ~SkeletonDecoration() override;

    // Evt::ResourceLoaded for this decoration's URL: leaves the event and, on
    // success, refills the texture from the package's "skin.pvr.ccz" (else
    // "atlas.pvr.ccz").
    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;

    DecorationKind kind = DecorationKind::Base;
    std::shared_ptr<cocos2d::CCTexture2D> texture;
    std::vector<DecorationPart> parts;
    int32_t lookId = 0;
    std::string url;
    bool framesLoaded = false;
};
