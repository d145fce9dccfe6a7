#pragma once

#include "engine/CCSpriteFrame.h"
#include "engine/CCTexture2D.h"
#include "core/PlistDictionary.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace cocos2d {

// The process-wide frames by name, with alternative names, filled from the
// property-list dictionaries of atlas images (formats 0 to 3).
class CCSpriteFrameCache {
public:
    static std::shared_ptr<CCSpriteFrameCache> sharedSpriteFrameCache();

    CCSpriteFrameCache() = default;
    CCSpriteFrameCache(const CCSpriteFrameCache&) = delete;
    CCSpriteFrameCache& operator=(const CCSpriteFrameCache&) = delete;

    void addSpriteFramesWithDictionary(const PlistDictionaryPtr& dictionary, const CCTexture2DPtr& texture);
    CCSpriteFramePtr spriteFrameByName(const std::string& name) const;
    void removeSpriteFramesFromTexture(const CCTexture2DPtr& texture);
    // Removes the frames of the texture whose rectangle (turned when the
    // frame is rotated) is not inside the texture's content size, or is not
    // a finite rectangle. Returns how many went.
    size_t removeSpriteFramesOutsideTexture(const CCTexture2DPtr& texture);
    // The number of frames drawn from the texture.
    size_t frameCountForTexture(const CCTexture2DPtr& texture) const;
    // Every frame and alternative name (the program's end).
    void removeSpriteFrames();

    size_t frameCount() const { return frames_.size(); }

private:
    std::unordered_map<std::string, CCSpriteFramePtr> frames_;
    std::unordered_map<std::string, std::string> aliases_;
};

} // namespace cocos2d
