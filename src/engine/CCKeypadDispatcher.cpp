#include "engine/CCKeypadDispatcher.h"

namespace cocos2d {

std::shared_ptr<CCKeypadDispatcher> CCKeypadDispatcher::sharedDispatcher()
{
    static std::shared_ptr<CCKeypadDispatcher> dispatcher = std::make_shared<CCKeypadDispatcher>();
    return dispatcher;
}

void CCKeypadDispatcher::addKeypadDelegate(const std::shared_ptr<CCKeypadDelegate>& delegate)
{
    if (locked_) {
        delegatesToAdd_.push_back(delegate);
        return;
    }
    auto handler = std::make_shared<CCKeypadHandler>();
    if (handler->attachDelegate(delegate))
        handlers_.push_back(handler);
}

void CCKeypadDispatcher::removeAllDelegates()
{
    handlers_.clear();
    delegatesToAdd_.clear();
    delegatesToRemove_.clear();
}

} // namespace cocos2d
