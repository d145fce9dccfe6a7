#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "shipRenameWindow".
class GUIShipRenameWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIShipRenameWindow> create();

    GUIShipRenameWindow();
};
