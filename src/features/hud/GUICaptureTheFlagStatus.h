#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

// A widget of the game screen.
class GUICaptureTheFlagStatus : public GUIFrame {
public:
    static std::shared_ptr<GUICaptureTheFlagStatus> create();

    GUICaptureTheFlagStatus();
};
