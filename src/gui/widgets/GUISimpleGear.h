#pragma once

#include "gui/core/GUIFrame.h"

class GUISprite;

// A small spinning "busy" gear under a fixed centre picture.
class GUISimpleGear : public GUIFrame {
public:
    static std::shared_ptr<GUISimpleGear> create();

    GUISimpleGear();
    ~GUISimpleGear() override;

    void clientUpdate(float dt) override;

    float getAngle() const { return angle_; }
    void setAngle(float angle) { angle_ = angle; }
    float speed = 180.0f; // degrees per second

private:
    std::shared_ptr<GUISprite> centre_;
    std::shared_ptr<GUISprite> gear_;
    float angle_ = 0.0f;
};
