#include "engine/CCDirector.h"

#include "engine/CCBMFontConfiguration.h"
#include "engine/CCKeypadDispatcher.h"
#include "engine/CCTouchDispatcher.h"
#include "engine/FrameDigest.h"
#include "engine/GLState.h"
#include "engine/GLView.h"

#include <GL/gl.h>

namespace cocos2d {

namespace director_detail {

void visitScene(const CCScenePtr& scene)
{
    pushMatrix();
    forceBlendFunction(kGLSrcAlpha, kGLOneMinusSrcAlpha);
    if (scene)
        scene->visit();
    popMatrix();
}

} // namespace director_detail

std::shared_ptr<CCDirector> CCDirector::sharedDirector()
{
    static std::shared_ptr<CCDirector> director = [] {
        std::shared_ptr<CCDirector> d = std::make_shared<CCDisplayLinkDirector>();
        d->init();
        return d;
    }();
    return director;
}

bool CCDirector::init()
{
    runningScene_.reset();
    animationInterval_ = savedAnimationInterval_ = 1.0 / 60.0;
    view_ = nullptr;
    windowSize_ = CCSizeZero;
    frameTime_ = 0.0f;
    projection_ = 0;
    orientation_ = 0;
    frames_ = 0;
    paused_ = false;
    return true;
}

void CCDirector::attachView(GLView* view)
{
    if (view == view_)
        return;
    // The view is the process-wide record: a different one replaces the old
    // in the director, which does not own either.
    view_ = view;
    if (!view_)
        return;
    windowSize_ = view_->getFrameSize();
    glEnable(GL_BLEND);
    setBlendFunction(kGLSrcAlpha, kGLOneMinusSrcAlpha);
    glDisable(GL_DEPTH_TEST);
    applyProjection(projection_);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
}

void CCDirector::runScene(const CCScenePtr& scene)
{
    runningScene_ = scene;
    if (!scene)
        return;
    CCTouchDispatcher::sharedDispatcher()->addStandardDelegate(std::static_pointer_cast<CCTouchDelegate>(scene), 0);
    CCKeypadDispatcher::sharedDispatcher()->addKeypadDelegate(std::static_pointer_cast<CCKeypadDelegate>(scene));
}

CCSize CCDirector::getWindowSize() const
{
    if (orientation_ == 2 || orientation_ == 3)
        return CCSize(windowSize_.height, windowSize_.width);
    return windowSize_;
}

CCPoint CCDirector::convertToGL(const CCPoint& p) const
{
    const float W = windowSize_.width;
    const float H = windowSize_.height;
    switch (orientation_) {
    case 0: return CCPoint(p.x, H - p.y);
    case 1: return CCPoint(W - p.x, p.y);
    case 2: return CCPoint(p.y, p.x);
    case 3: return CCPoint(H - p.y, W - p.x);
    default: return CCPointZero;
    }
}

void CCDirector::applyProjection(int32_t kind)
{
    if (kind == 0) {
        const float W = windowSize_.width;
        const float H = windowSize_.height;
        if (view_)
            glViewport(0, 0, GLsizei(W), GLsizei(H));
        matrixMode(kGLProjection);
        loadIdentity();
        // An empty window would divide by zero; its projection stays the identity.
        if (W != 0.0f && H != 0.0f)
            multMatrix(Mat4::orthographic(0.0f, W, 0.0f, H, 0.0f, 1.0f));
        matrixMode(kGLModelView);
        loadIdentity();
    }
    projection_ = kind;
}

void CCDirector::pause()
{
    if (paused_)
        return;
    savedAnimationInterval_ = animationInterval_;
    setAnimationInterval(0.25);
    paused_ = true;
    purgeFontConfigurationCache();
}

void CCDirector::resume()
{
    if (!paused_)
        return;
    setAnimationInterval(savedAnimationInterval_);
    paused_ = false;
    frameTime_ = 0.0f;
}

void CCDisplayLinkDirector::setAnimationInterval(double seconds)
{
    animationInterval_ = seconds;
    if (!animationStopped_) {
        stopAnimation();
        startAnimation();
    }
}

void CCDisplayLinkDirector::stopAnimation()
{
    animationStopped_ = true;
}

void CCDisplayLinkDirector::startAnimation()
{
    animationStopped_ = false;
}

void CCDisplayLinkDirector::mainLoop(float dt)
{
    if (animationStopped_)
        return;
    frameTime_ = dt;
    if (runningScene_)
        runningScene_->updateTree(dt);
    if (paused_)
        return;
    FrameSkipping& skipping = frameSkipping();
    skipping.lastSkipped = false;
    if (skipping.enabled && !skipping.forceNext && skipping.shownStable &&
        skipping.sinceDrawn + dt < FrameSkipping::kRefreshSeconds) {
        // The picture on screen was drawn twice alike: walk the scene once
        // without drawing, and keep the picture when nothing differs.
        framedigest::beginPass(framedigest::Mode::Probe);
        director_detail::visitScene(runningScene_);
        bool describable = false;
        const uint64_t digest = framedigest::endPass(describable);
        skipping.lastSkipped = describable && digest == skipping.shownDigest;
    }
    if (skipping.lastSkipped) {
        skipping.sinceDrawn += dt;
        ++skipping.skippedFrames;
    } else {
        if (skipping.enabled)
            framedigest::beginPass(framedigest::Mode::Record);
        glClear(GL_COLOR_BUFFER_BIT);
        director_detail::visitScene(runningScene_);
        if (skipping.enabled) {
            bool describable = false;
            const uint64_t digest = framedigest::endPass(describable);
            skipping.shownStable = describable && digest == skipping.shownDigest;
            skipping.shownDigest = digest;
            skipping.sinceDrawn = 0.0f;
            skipping.forceNext = false;
        }
        ++skipping.drawnFrames;
    }
    ++frames_;
    accumulatedTime_ += dt;
    if (accumulatedTime_ > 0.5f) {
        frameRate_ = float(frames_) / accumulatedTime_;
        frames_ = 0;
        accumulatedTime_ = 0.0f;
    }
}

} // namespace cocos2d
