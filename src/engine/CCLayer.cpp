#include "engine/CCLayer.h"

namespace cocos2d {

CCLayer::CCLayer()
{
    ignoreAnchorPointForPosition_ = false;
}

std::shared_ptr<CCLayer> CCLayer::create()
{
    return std::make_shared<CCLayer>();
}

} // namespace cocos2d
