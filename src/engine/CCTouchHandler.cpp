#include "engine/CCTouchHandler.h"

namespace cocos2d {

bool CCTouchHandler::initWithDelegate(const std::shared_ptr<CCTouchDelegate>& delegate, int32_t priority)
{
    delegate_ = delegate;
    priority_ = priority;
    enabledSelectors_ = 0;
    return true;
}

bool CCStandardTouchHandler::initWithDelegate(const std::shared_ptr<CCTouchDelegate>& delegate, int32_t priority)
{
    return CCTouchHandler::initWithDelegate(delegate, priority);
}

std::shared_ptr<CCStandardTouchHandler> CCStandardTouchHandler::create(const std::shared_ptr<CCTouchDelegate>& delegate,
                                                                       int32_t priority)
{
    auto h = std::make_shared<CCStandardTouchHandler>();
    h->initWithDelegate(delegate, priority);
    return h;
}

} // namespace cocos2d
