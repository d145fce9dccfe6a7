#pragma once

#include "engine/CCNode.h"
#include "engine/CCRectangle.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace cocos2d {
class CCImage;
}

// A node that knows which of its drawn pixels are visible: whenever its
// children change it renders itself with them into a small off-screen
// texture and keeps one bit per pixel (alpha above 0). Map objects put their
// sprites into it and ask it whether a point hits them. Main thread only.
class AlphaTestNode : public cocos2d::CCNode {
public:
    // The mask's size in cells; a side of 0 or less gives a 1 x 1 grid, and
    // each side is capped at kMaxGridSide.
    static std::shared_ptr<AlphaTestNode> create(int32_t gridWidth, int32_t gridHeight);

    static constexpr int32_t kMaxGridSide = 16384;

    AlphaTestNode(int32_t gridWidth, int32_t gridHeight);

    // Both rebuild the mask (a removal only while children remain).
    bool addChild(const cocos2d::CCNodePtr& child, float z = 0.0f) override;
    bool removeChild(const cocos2d::CCNodePtr& child, bool deferred = false) override;

    // The point as the owning map object passes it: y is negated, then it is
    // mapped through the content box and the parent's scale onto the grid.
    bool hitTest(float x, float y) const;

    int32_t gridWidth() const { return gridWidth_; }
    int32_t gridHeight() const { return gridHeight_; }
    const std::vector<bool>& mask() const { return mask_; }
    const cocos2d::CCRectangle& contentBounds() const { return contentBounds_; }

    // Renders the node off-screen and reads the mask back.
    void rebuildMask();

private:
    std::shared_ptr<cocos2d::CCImage> renderImage();

    int32_t gridWidth_ = 1;
    int32_t gridHeight_ = 1;
    std::vector<bool> mask_;
    cocos2d::CCRectangle contentBounds_;
};
