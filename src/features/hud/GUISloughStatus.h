#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

// A widget of the game screen.
class GUISloughStatus : public GUIFrame {
public:
    static std::shared_ptr<GUISloughStatus> create();

    GUISloughStatus();
};
