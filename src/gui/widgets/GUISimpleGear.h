#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

// The turning gear of busy indicators.
class GUISimpleGear : public GUIFrame {
public:
    static std::shared_ptr<GUISimpleGear> create();

    GUISimpleGear();
    void clientUpdate(float dt) override;

    // Degrees a second.
    static constexpr float kSpeed = 180.0f;
};
