#pragma once

#include "engine/CCTouch.h"

#include <cstdint>

namespace cocos2d {

// A receiver of pointer input from the touch dispatcher. Only the set and
// mouse operations are raised; the single-touch operations and the three
// notifications complete the interface.
class CCTouchDelegate {
public:
    virtual ~CCTouchDelegate() = default;

    virtual bool touchBegan(const CCTouchPtr&) { return false; }
    virtual void touchMoved(const CCTouchPtr&) {}
    virtual void touchEnded(const CCTouchPtr&) {}
    virtual void touchCancelled(const CCTouchPtr&) {}

    virtual void notice() {}
    virtual void firstValue(uint32_t) {}
    virtual void secondValue(uint32_t) {}

    virtual void touchesBegan(const CCTouchSet&) {}
    virtual void touchesMoved(const CCTouchSet&) {}
    virtual void touchesEnded(const CCTouchSet&) {}
    virtual void touchesCancelled(const CCTouchSet&) {}
    virtual void mouseMoved(const CCTouchPtr&) {}
    virtual void mouseWheel(const CCTouchPtr&) {}
};

} // namespace cocos2d
