#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "bonusInfoWindow".
class GUIBonusInfoWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIBonusInfoWindow> create();

    GUIBonusInfoWindow();
};
