#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

class GUISprite;
class ActionPointer;
using ActionPointerPtr = std::shared_ptr<ActionPointer>;

// A bouncing arrow that asks for a click next to it: it points right (1),
// down (2), left (3) or up (4), may carry a small icon inside the arrow and,
// while animated, swings along its axis once a second. Owners place it,
// show it and give the icon its picture.
class ActionPointer : public GUIFrame {
public:
    static ActionPointerPtr create(int32_t direction, float scale);

    ActionPointer();
    ~ActionPointer() override;

    void clientUpdate(float dt) override;
    void setPressed(bool pressed) override;

    const std::shared_ptr<GUISprite>& getArrow() const { return arrow_; }
    const std::shared_ptr<GUISprite>& getIcon() const { return icon_; }
    int32_t getDirection() const { return direction_; }
    float getPhase() const { return phase_; }

    bool animated = false;

private:
    std::shared_ptr<GUISprite> arrow_;
    std::shared_ptr<GUISprite> icon_;
    int32_t direction_ = 0;
    float phase_ = 0.0f;
    float speed_ = 360.0f;
    float amplitude_ = 10.0f;
};
