#pragma once

#include "location/GUIArea.h"

#include <memory>
#include <string>

namespace cocos2d {
class CCNode;
}

// The widget "area" that carries the location scene (its own, made with it
// and drawn in the content frame): a content node centred in the area, a
// drag catcher, the clipping and the zoom with its limits.
class GUIMainArea : public GUIArea {
public:
    static std::shared_ptr<GUIMainArea> create();
    GUIMainArea();
    ~GUIMainArea() override;

    // The limits follow the parent's width against the content node's:
    // 1.5 and 0.75 times that ratio; they stay 1.5 and 0.75 without a parent
    // or while the content has no width. A zoom outside them moves to their
    // middle.
    void updateZoomLimits();
    float getZoom() const { return zoom_; }
    void setZoom(float zoom) { zoom_ = zoom; }
    float getMaxZoom() const { return maxZoom_; }
    float getMinZoom() const { return minZoom_; }
    const std::shared_ptr<cocos2d::CCNode>& getContentNode() const { return contentNode_; }
    const GUIFramePtr& getContentFrame() const { return contentFrame_; }
    const GUIFramePtr& getDragCatcher() const { return dragCatcher_; }

    // Forgets the location's music track names.
    void resetMusic();
    // 1 the location, 2 a fight; 0 before the first screen. Switching to the
    // fight forgets the location's music and stops what plays.
    int32_t getMode() const { return mode_; }
    void setMode(int32_t mode);

    std::string musicTrack;
    std::string ambientTrack;

private:
    std::shared_ptr<cocos2d::CCNode> contentNode_;
    GUIFramePtr contentFrame_;
    GUIFramePtr dragCatcher_;
    GUIWidgetPtr outline_;
    int32_t mode_ = 0;
    float zoom_ = 1.0f;
    float maxZoom_ = 1.5f;
    float minZoom_ = 0.75f;
};
