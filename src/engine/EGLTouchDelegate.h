#pragma once

#include "engine/CCTouch.h"

#include <cstdint>

namespace cocos2d {

// What the input layer calls on the touch dispatcher.
class EGLTouchDelegate {
public:
    virtual void touchesBegan(const CCTouchSet& touches) = 0;
    virtual void touchesMoved(const CCTouchSet& touches) = 0;
    virtual void touchesEnded(const CCTouchSet& touches) = 0;
    virtual void touchesCancelled(const CCTouchSet& touches) = 0;
    virtual void relayNotice() = 0;
    virtual void relayFirstValue(uint32_t value) = 0;
    virtual void relaySecondValue(uint32_t value) = 0;
    virtual void hoverMoved(const CCTouchSet& touches) = 0;
    virtual void wheelScrolled(const CCTouchSet& touches) = 0;
    virtual ~EGLTouchDelegate() = default;
};

} // namespace cocos2d
