#include "engine/CCTouchDispatcher.h"

#include <algorithm>

namespace cocos2d {

std::shared_ptr<CCTouchDispatcher> CCTouchDispatcher::sharedDispatcher()
{
    static std::shared_ptr<CCTouchDispatcher> dispatcher = std::make_shared<CCTouchDispatcher>();
    return dispatcher;
}

CCTouchDispatcher::CCTouchDispatcher() = default;

CCTouchDispatcher::~CCTouchDispatcher()
{
    handlers_.clear();
    handlersToAdd_.clear();
    delegatesToRemove_.clear();
}

void CCTouchDispatcher::insertHandler(const std::shared_ptr<CCTouchHandler>& handler)
{
    if (std::find(handlers_.begin(), handlers_.end(), handler) != handlers_.end())
        return;
    handlers_.push_back(handler);
    std::stable_sort(handlers_.begin(), handlers_.end(),
                     [](const std::shared_ptr<CCTouchHandler>& l, const std::shared_ptr<CCTouchHandler>& r) {
                         return l->getPriority() < r->getPriority();
                     });
}

void CCTouchDispatcher::addStandardDelegate(const std::shared_ptr<CCTouchDelegate>& delegate, int32_t priority)
{
    auto handler = CCStandardTouchHandler::create(delegate, priority);
    if (!locked_) {
        insertHandler(handler);
        return;
    }
    auto it = std::find(delegatesToRemove_.begin(), delegatesToRemove_.end(), delegate);
    if (it != delegatesToRemove_.end()) {
        // Removed and registered again in one delivery: the old registration stays.
        delegatesToRemove_.erase(std::remove(delegatesToRemove_.begin(), delegatesToRemove_.end(), delegate),
                                 delegatesToRemove_.end());
        return;
    }
    handlersToAdd_.push_back(handler);
}

void CCTouchDispatcher::removeUnlocked(const std::shared_ptr<CCTouchDelegate>& delegate)
{
    auto it = std::find_if(handlers_.begin(), handlers_.end(),
                           [&](const std::shared_ptr<CCTouchHandler>& h) { return h->getDelegate() == delegate; });
    if (it == handlers_.end())
        return;
    const std::shared_ptr<CCTouchHandler> handler = *it;
    handlers_.erase(std::remove(handlers_.begin(), handlers_.end(), handler), handlers_.end());
}

void CCTouchDispatcher::removeDelegate(const std::shared_ptr<CCTouchDelegate>& delegate)
{
    if (!locked_) {
        removeUnlocked(delegate);
        return;
    }
    auto it = std::find_if(handlersToAdd_.begin(), handlersToAdd_.end(),
                           [&](const std::shared_ptr<CCTouchHandler>& h) { return h->getDelegate() == delegate; });
    if (it != handlersToAdd_.end()) {
        // Registered and removed in one delivery: the registration is cancelled.
        const std::shared_ptr<CCTouchHandler> handler = *it;
        handlersToAdd_.erase(std::remove(handlersToAdd_.begin(), handlersToAdd_.end(), handler),
                             handlersToAdd_.end());
        return;
    }
    delegatesToRemove_.push_back(delegate);
}

void CCTouchDispatcher::removeAllDelegates()
{
    if (locked_)
        removeAllPending_ = true;
    else
        handlers_.clear();
}

void CCTouchDispatcher::touches(const CCTouchSet& set, int32_t kind)
{
    // A delivery started from inside a receiver would clear the lock of the
    // outer one while it still walks the list; the inner one keeps the lock.
    const bool outer = !locked_;
    locked_ = true;
    if (!set.empty() && kind >= 0 && kind < 6) {
        const CCTouchPtr& first = *set.begin();
        for (size_t i = 0; i < handlers_.size(); ++i) {
            const std::shared_ptr<CCTouchHandler> handler = handlers_[i];
            const std::shared_ptr<CCTouchDelegate> delegate = handler->getDelegate();
            if (!delegate)
                continue;
            switch (kindTable_[kind]) {
            case 0: delegate->touchesBegan(set); break;
            case 1: delegate->touchesMoved(set); break;
            case 2: delegate->touchesEnded(set); break;
            case 3: delegate->touchesCancelled(set); break;
            case 4: delegate->mouseMoved(first); break;
            case 5: delegate->mouseWheel(first); break;
            default: break;
            }
        }
    }
    if (!outer)
        return;
    locked_ = false;

    std::vector<std::shared_ptr<CCTouchDelegate>> toRemove;
    toRemove.swap(delegatesToRemove_);
    for (const auto& d : toRemove)
        removeUnlocked(d);
    std::vector<std::shared_ptr<CCTouchHandler>> toAdd;
    toAdd.swap(handlersToAdd_);
    for (const auto& h : toAdd)
        insertHandler(h);
    if (removeAllPending_) {
        removeAllPending_ = false;
        handlers_.clear();
    }
}

void CCTouchDispatcher::relayNotice()
{
    for (size_t i = 0; i < handlers_.size(); ++i) {
        const auto d = handlers_[i]->getDelegate();
        if (d)
            d->notice();
    }
}

void CCTouchDispatcher::relayFirstValue(uint32_t value)
{
    for (size_t i = 0; i < handlers_.size(); ++i) {
        const auto d = handlers_[i]->getDelegate();
        if (d)
            d->firstValue(value);
    }
}

void CCTouchDispatcher::relaySecondValue(uint32_t value)
{
    for (size_t i = 0; i < handlers_.size(); ++i) {
        const auto d = handlers_[i]->getDelegate();
        if (d)
            d->secondValue(value);
    }
}

} // namespace cocos2d
