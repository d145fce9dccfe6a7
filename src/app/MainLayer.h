#pragma once

#include "engine/CCScene.h"

#include <memory>

// The top node of the scene graph for the whole run: it shows the login
// splash in front of everything until World takes it away, runs World's
// frame, and hands pointer input to World.
class MainLayer : public cocos2d::CCScene {
public:
    static std::shared_ptr<MainLayer> create() { return std::make_shared<MainLayer>(); }
    ~MainLayer() override;

    void update(float dt) override;
    bool init() override;
    void touchesBegan(const cocos2d::CCTouchSet& touches) override;
    void touchesMoved(const cocos2d::CCTouchSet& touches) override;
    void touchesEnded(const cocos2d::CCTouchSet& touches) override;
    void mouseMoved(const cocos2d::CCTouchPtr& touch) override;
    void mouseWheel(const cocos2d::CCTouchPtr& touch) override;
    void backKeyPressed() override;

    // Takes the splash off the layer.
    void removeBackground();
    const cocos2d::CCNodePtr& getBackground() const { return background_; }

private:
    cocos2d::CCNodePtr background_;
};
