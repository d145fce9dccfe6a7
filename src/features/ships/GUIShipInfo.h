#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "shipInfoWindow".
class GUIShipInfo : public GUIWindow2 {
public:
    static std::shared_ptr<GUIShipInfo> create();

    GUIShipInfo();
};
