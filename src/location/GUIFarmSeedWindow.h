#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "farmSeedWindow".
class GUIFarmSeedWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIFarmSeedWindow> create();

    GUIFarmSeedWindow();
};
