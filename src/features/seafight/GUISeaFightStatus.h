#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

// A widget of the game screen.
class GUISeaFightStatus : public GUIFrame {
public:
    static std::shared_ptr<GUISeaFightStatus> create();

    GUISeaFightStatus();
};
