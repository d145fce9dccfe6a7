#pragma once

#include "engine/CCAccelerometerDelegate.h"
#include "engine/CCKeypadDelegate.h"
#include "engine/CCNode.h"
#include "engine/CCTouchDelegate.h"

namespace cocos2d {

// A node that receives input. Its position places its lower-left corner
// (the anchor is not taken to the position).
class CCLayer : public CCNode,
                public CCTouchDelegate,
                public CCAccelerometerDelegate,
                public CCKeypadDelegate {
public:
    static std::shared_ptr<CCLayer> create();

    CCLayer();

    virtual bool init() { return true; }
    bool touchBegan(const CCTouchPtr&) override { return true; }
    void touchesBegan(const CCTouchSet&) override {}
    void touchesMoved(const CCTouchSet&) override {}
    void touchesEnded(const CCTouchSet&) override {}
    void touchesCancelled(const CCTouchSet&) override {}
    void accelerated(float, float, float) override {}
    void mouseMoved(const CCTouchPtr&) override {}
    void mouseWheel(const CCTouchPtr&) override {}
    void backKeyPressed() override {}
    void menuKeyPressed() override {}
};

} // namespace cocos2d
