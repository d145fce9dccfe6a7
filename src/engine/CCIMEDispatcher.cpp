#include "engine/CCIMEDispatcher.h"

#include "engine/CCIMEDelegate.h"

#include <algorithm>

namespace cocos2d {

std::shared_ptr<CCIMEDispatcher> CCIMEDispatcher::sharedDispatcher()
{
    // Never destroyed: text fields unregister from their destructors, and
    // some of them die in other objects' static destruction.
    static auto* dispatcher = new std::shared_ptr<CCIMEDispatcher>(std::make_shared<CCIMEDispatcher>());
    return *dispatcher;
}

CCIMEDelegate::CCIMEDelegate()
{
    CCIMEDispatcher::sharedDispatcher()->addDelegate(this);
}

CCIMEDelegate::CCIMEDelegate(const CCIMEDelegate&) : CCIMEDelegate() {}

CCIMEDelegate::~CCIMEDelegate()
{
    CCIMEDispatcher::sharedDispatcher()->removeDelegate(this);
}

bool CCIMEDelegate::attachWithIME()
{
    return CCIMEDispatcher::sharedDispatcher()->attachDelegateWithIME(this);
}

bool CCIMEDelegate::detachWithIME()
{
    return CCIMEDispatcher::sharedDispatcher()->detachDelegateWithIME(this);
}

bool CCIMEDispatcher::isRegistered(const CCIMEDelegate* delegate) const
{
    return std::find(delegates_.begin(), delegates_.end(), delegate) != delegates_.end();
}

void CCIMEDispatcher::addDelegate(CCIMEDelegate* delegate)
{
    if (delegate && !isRegistered(delegate))
        delegates_.push_back(delegate);
}

void CCIMEDispatcher::removeDelegate(CCIMEDelegate* delegate)
{
    auto it = std::find(delegates_.begin(), delegates_.end(), delegate);
    if (it == delegates_.end())
        return;
    if (current_ == delegate)
        current_ = nullptr;
    delegates_.erase(it);
}

bool CCIMEDispatcher::attachDelegateWithIME(CCIMEDelegate* delegate)
{
    if (!delegate || !isRegistered(delegate))
        return false;
    if (current_) {
        if (!current_->canDetachWithIME() || !delegate->canAttachWithIME())
            return false;
        CCIMEDelegate* old = current_;
        current_ = nullptr;
        old->didDetachWithIME();
    } else if (!delegate->canAttachWithIME()) {
        return false;
    }
    current_ = delegate;
    delegate->didAttachWithIME();
    return true;
}

bool CCIMEDispatcher::detachDelegateWithIME(CCIMEDelegate* delegate)
{
    if (!delegate || current_ != delegate || !delegate->canDetachWithIME())
        return false;
    current_ = nullptr;
    delegate->didDetachWithIME();
    return true;
}

void CCIMEDispatcher::detachCurrentDelegate()
{
    if (!current_ || !current_->canDetachWithIME())
        return;
    CCIMEDelegate* old = current_;
    current_ = nullptr;
    old->didDetachWithIME();
}

void CCIMEDispatcher::dispatchInsertText(const char* text, int32_t length)
{
    if (current_ && text && length > 0)
        current_->insertText(text, length);
}

void CCIMEDispatcher::dispatchReturn()
{
    if (current_)
        current_->insertText("\n", 1);
}

void CCIMEDispatcher::dispatchTab()
{
    if (current_)
        current_->insertText("\t", 1);
}

void CCIMEDispatcher::dispatchDeleteBackward()
{
    if (current_)
        current_->deleteBackward();
}

void CCIMEDispatcher::dispatchDeleteForward()
{
    if (current_)
        current_->deleteForward();
}

} // namespace cocos2d
