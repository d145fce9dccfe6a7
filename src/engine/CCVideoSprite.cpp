#include "engine/CCVideoSprite.h"

namespace cocos2d {

std::shared_ptr<CCVideoSprite> CCVideoSprite::create()
{
    auto sprite = std::make_shared<CCVideoSprite>();
    sprite->init();
    return sprite;
}

void CCVideoSprite::update(float) {}

} // namespace cocos2d
