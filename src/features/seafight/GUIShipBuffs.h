#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "shipBuffsWindow".
class GUIShipBuffs : public GUIWindow2 {
public:
    static std::shared_ptr<GUIShipBuffs> create();

    GUIShipBuffs();
};
