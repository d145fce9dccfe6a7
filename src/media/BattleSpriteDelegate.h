#pragma once

#include "engine/CCPoint.h"

#include <memory>

class BattleSprite;

// The receiver of a battle sprite's notifications (the fighter's model clip).
// Every call hands over the sprite itself; none is made while the owner has
// cleared the sprite's delegate.
class BattleSpriteDelegate {
public:
    // A frame with the contact mark was stepped: the strike lands.
    virtual void onContactFrame(const std::shared_ptr<BattleSprite>& sprite) = 0;
    // A frame with the effect mark was stepped.
    virtual void onEffectFrame(const std::shared_ptr<BattleSprite>& sprite) = 0;
    // The sprite's skeleton finished loading, or failed.
    virtual void onSkeletonLoaded(const std::shared_ptr<BattleSprite>& sprite, bool success) = 0;
    // The last playable frame of the animation was stepped.
    virtual void onAnimationEnd(const std::shared_ptr<BattleSprite>& sprite) = 0;
    // A frame with the centre mark was stepped; the point is the sprite's own.
    virtual void onCenterPoint(const std::shared_ptr<BattleSprite>& sprite, cocos2d::CCPoint* point) = 0;

protected:
    ~BattleSpriteDelegate() = default;
};
