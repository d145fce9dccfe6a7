#pragma once

#include <cstdint>

namespace cocos2d {

// The notification record of the four keyboard notifications; nothing in
// the program sends one.
struct CCIMEKeyboardNotificationInfo {
    float beginX = 0, beginY = 0, endX = 0, endY = 0;
    double duration = 0;
};

// A receiver of typed text. It is registered with the text-input dispatcher
// from construction to destruction; at most one receiver is current.
class CCIMEDelegate {
public:
    virtual ~CCIMEDelegate();

    virtual bool attachWithIME();
    virtual bool detachWithIME();
    virtual bool canAttachWithIME() { return false; }
    virtual void didAttachWithIME() {}
    virtual bool canDetachWithIME() { return false; }
    virtual void didDetachWithIME() {}
    virtual void insertText(const char* text, int32_t length) { (void)text; (void)length; }
    virtual void deleteBackward() {}
    virtual void deleteForward() {}
    virtual const char* getContentText() { return nullptr; }
    virtual void replaceText(const char* text, int32_t length) { (void)text; (void)length; }
    virtual void keyboardWillShow(CCIMEKeyboardNotificationInfo&) {}
    virtual void keyboardDidShow(CCIMEKeyboardNotificationInfo&) {}
    virtual void keyboardWillHide(CCIMEKeyboardNotificationInfo&) {}
    virtual void keyboardDidHide(CCIMEKeyboardNotificationInfo&) {}

protected:
    CCIMEDelegate();
    CCIMEDelegate(const CCIMEDelegate&);
    CCIMEDelegate& operator=(const CCIMEDelegate&) { return *this; }
};

} // namespace cocos2d
