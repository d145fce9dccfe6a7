#pragma once

#include "engine/CCSprite.h"

namespace cocos2d {

// The placeholder that stands where a background video would play: a sprite
// without texture that never changes.
class CCVideoSprite : public CCSprite {
public:
    static std::shared_ptr<CCVideoSprite> create();

    void update(float dt) override;
};

} // namespace cocos2d
