#pragma once

#include "engine/CCNode.h"
#include "engine/CCSize.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace cocos2d {

// The screen record shared by the director and the main window: the size of
// the window's GL drawable in pixels, and the login background picture and
// video shown on the root layer.
class GLView {
public:
    // The process-wide record, created on first use.
    static GLView& sharedView();

    const CCSize& getFrameSize() const { return frameSize; }
    void setFrameSize(float width, float height) { frameSize = CCSize(width, height); }

    // Takes the background video off the root layer and forgets it.
    void removeBackgroundVideo();
    // The root layer the background video lies on, as the game holds it;
    // installed once at start (without it the video is only forgotten).
    using RootLayerSource = std::function<CCNodePtr()>;
    static void setRootLayerSource(RootLayerSource source);
    // Takes the background picture off its parent and forgets it; a picture
    // without a parent stays held.
    void removeBackgroundNode();

    CCSize frameSize;
    float contentScale = 1.0f;
    CCNodePtr backgroundNode;
    CCNodePtr backgroundVideo;
    std::string text;
    // The background picture fits inside the window when set, covers it when clear.
    uint8_t fitBackground = 0;
    // The log-in picture was asked for (clear: the background node is empty).
    bool backgroundPictureShown = false;
    uint8_t mainWindowFlag = 0;

private:
    GLView() = default;
};

} // namespace cocos2d
