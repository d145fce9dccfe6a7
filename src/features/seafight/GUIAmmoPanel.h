#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "ammoPanel".
class GUIAmmoPanel : public GUIWindow2 {
public:
    static std::shared_ptr<GUIAmmoPanel> create();

    GUIAmmoPanel();
};
