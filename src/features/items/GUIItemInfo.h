#pragma once

#include "gui/windows/GUIWindow2.h"
#include "player/TargetObjectVO.h"

#include <memory>

// The game-screen window "itemInfoWindow".
class GUIItemInfo : public GUIWindow2 {
public:
    static std::shared_ptr<GUIItemInfo> create();

    GUIItemInfo();

    // A followed task goal's target and the follow mode (0, or 1 for an item
    // to find in the bag); clearing sets the mode back to 0.
    void setFollowTarget(const TargetObjectVO& target, int32_t mode)
    {
        followTarget_ = target;
        followMode_ = mode;
    }
    void clearFollowTarget() { setFollowTarget(TargetObjectVO(), 0); }
    const TargetObjectVO& getFollowTarget() const { return followTarget_; }
    int32_t getFollowMode() const { return followMode_; }

private:
    TargetObjectVO followTarget_;
    int32_t followMode_ = 0;
};
