#pragma once

#include "gui/core/GUIFrame.h"
#include "player/TargetObjectVO.h"

#include <memory>

// A widget of the game screen ("my_panel").
class GUIPersPanel : public GUIFrame {
public:
    static std::shared_ptr<GUIPersPanel> create();

    GUIPersPanel();

    // A followed task goal's target: kept with a pointer beside the portrait;
    // clearing drops both.
    void setFollowTarget(const TargetObjectVO& target);
    void clearFollowTarget();
    const TargetObjectVO& getFollowTarget() const { return followTarget_; }
    const GUIWidgetPtr& getFollowPointer() const { return followPointer_; }

private:
    TargetObjectVO followTarget_;
    GUIWidgetPtr followPointer_;
};
