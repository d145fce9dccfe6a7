#pragma once

#include "engine/CCPoint.h"
#include "engine/CCRectangle.h"
#include "engine/CCSize.h"
#include "engine/CCTexture2D.h"

#include <memory>

namespace cocos2d {

// One image packed into an atlas texture: where it lies, whether it is stored
// turned by 90 degrees, and how it sits in its untrimmed image.
class CCSpriteFrame {
public:
    CCSpriteFrame(const CCTexture2DPtr& texture, const CCRectangle& rect, bool rotated, const CCPoint& offset,
                  const CCSize& originalSize)
        : rotated_(rotated), rect_(rect), offset_(offset), originalSize_(originalSize), texture_(texture) {}

    bool isRotated() const { return rotated_; }
    const CCRectangle& getRect() const { return rect_; }
    const CCPoint& getOffset() const { return offset_; }
    const CCSize& getOriginalSize() const { return originalSize_; }
    const CCTexture2DPtr& getTexture() const { return texture_; }

private:
    bool rotated_;
    CCRectangle rect_;
    CCPoint offset_;
    CCSize originalSize_;
    CCTexture2DPtr texture_;
};

using CCSpriteFramePtr = std::shared_ptr<CCSpriteFrame>;

} // namespace cocos2d
