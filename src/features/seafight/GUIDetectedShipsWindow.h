#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "detectShipsWindow".
class GUIDetectedShipsWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIDetectedShipsWindow> create();

    GUIDetectedShipsWindow();
};
