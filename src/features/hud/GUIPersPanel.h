#pragma once

#include "gui/core/GUIFrame.h"
#include "player/TargetObjectVO.h"

#include <memory>
#include <optional>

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

    // Health and maximum health of the character, and of the mount and the
    // dragon parts when the panel shows them.
    struct Health {
        int32_t health = 0;
        int32_t maxHealth = 0;
    };
    const Health& getHealth() const { return health_; }
    void setHealth(const Health& health) { health_ = health; }
    const std::optional<Health>& getMountHealth() const { return mountHealth_; }
    void setMountHealth(const std::optional<Health>& health) { mountHealth_ = health; }
    const std::optional<Health>& getDragonHealth() const { return dragonHealth_; }
    void setDragonHealth(const std::optional<Health>& health) { dragonHealth_ = health; }

private:
    Health health_;
    std::optional<Health> mountHealth_;
    std::optional<Health> dragonHealth_;
    TargetObjectVO followTarget_;
    GUIWidgetPtr followPointer_;
};
