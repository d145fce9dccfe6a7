#pragma once

#include "engine/CCLayer.h"

namespace cocos2d {

// The director's running scene.
class CCScene : public CCLayer {
public:
    static std::shared_ptr<CCScene> create() { return std::make_shared<CCScene>(); }
};

using CCScenePtr = std::shared_ptr<CCScene>;

} // namespace cocos2d
