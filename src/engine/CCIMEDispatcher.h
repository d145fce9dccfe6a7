#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cocos2d {

class CCIMEDelegate;

// Knows every text receiver and which one holds the keyboard; the input
// translation hands typed text and editing keys to the current one.
class CCIMEDispatcher {
public:
    static std::shared_ptr<CCIMEDispatcher> sharedDispatcher();

    void addDelegate(CCIMEDelegate* delegate);
    void removeDelegate(CCIMEDelegate* delegate);
    bool attachDelegateWithIME(CCIMEDelegate* delegate);
    bool detachDelegateWithIME(CCIMEDelegate* delegate);
    // The screen-switch detach: the current receiver leaves when it agrees.
    void detachCurrentDelegate();

    bool hasCurrentDelegate() const { return current_ != nullptr; }
    CCIMEDelegate* currentDelegate() const { return current_; }
    bool isRegistered(const CCIMEDelegate* delegate) const;

    void dispatchInsertText(const char* text, int32_t length);
    void dispatchReturn();
    void dispatchTab();
    void dispatchDeleteBackward();
    void dispatchDeleteForward();

    int32_t inputAreaWidth() const { return inputArea_[0]; }
    int32_t inputAreaHeight() const { return inputArea_[1]; }

private:
    std::vector<CCIMEDelegate*> delegates_;
    CCIMEDelegate* current_ = nullptr;
    int32_t inputArea_[2] = {0, 0};
};

} // namespace cocos2d
