#pragma once

#include "engine/CCPoint.h"
#include "engine/CCScene.h"
#include "engine/CCSize.h"

#include <cstdint>
#include <memory>

namespace cocos2d {

class GLView;

// Owns the one running scene and, once per frame, advances and draws it. It
// does not pace frames: the frame loop calls mainLoop with the elapsed time.
class CCDirector {
public:
    // The process-wide director (a CCDisplayLinkDirector), created on first use.
    static std::shared_ptr<CCDirector> sharedDirector();

    virtual bool init();
    virtual ~CCDirector() = default;
    virtual void setAnimationInterval(double seconds) = 0;
    virtual void stopAnimation() = 0;
    virtual void startAnimation() = 0;
    virtual void mainLoop(float dt) = 0;
    virtual float currentFrameRate() const { return frameRate_; }
    virtual void setCurrentFrameRate(float rate) { frameRate_ = rate; }

    // Takes the view's frame size as the window size and sets the GL
    // defaults; nothing when that view is attached already.
    void attachView(GLView* view);
    GLView* getView() const { return view_; }
    // The one scene: registered for touches (priority 0) and the keypad.
    void runScene(const CCScenePtr& scene);
    const CCScenePtr& runningScene() const { return runningScene_; }

    // Width and height exchanged for the landscape orientations 2 and 3.
    CCSize getWindowSize() const;
    void setWindowSize(const CCSize& size) { windowSize_ = size; }
    // A point with the origin at the top left into scene coordinates.
    CCPoint convertToGL(const CCPoint& point) const;
    void applyProjection(int32_t kind);
    int32_t getProjection() const { return projection_; }

    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    double getAnimationInterval() const { return animationInterval_; }
    bool isAnimationStopped() const { return animationStopped_; }
    float getFrameTime() const { return frameTime_; }
    int32_t getOrientation() const { return orientation_; }
    void setOrientation(int32_t orientation) { orientation_ = orientation; }

protected:
    CCDirector() = default;

    float frameRate_ = 0.0f;
    GLView* view_ = nullptr;
    double animationInterval_ = 0.0;
    double savedAnimationInterval_ = 0.0;
    float accumulatedTime_ = 0.0f;
    bool paused_ = false;
    uint32_t frames_ = 0;
    CCScenePtr runningScene_;
    float frameTime_ = 0.0f;
    int32_t projection_ = 0;
    CCSize windowSize_;
    int32_t orientation_ = 0;
    bool animationStopped_ = false;
};

class CCDisplayLinkDirector : public CCDirector {
public:
    CCDisplayLinkDirector() = default;

    void setAnimationInterval(double seconds) override;
    void stopAnimation() override;
    void startAnimation() override;
    // One frame: update the scene with dt, then (unless paused) draw it.
    void mainLoop(float dt) override;
};

} // namespace cocos2d
