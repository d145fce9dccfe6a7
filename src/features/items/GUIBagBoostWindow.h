#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "bagBoostWindow".
class GUIBagBoostWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIBagBoostWindow> create();

    GUIBagBoostWindow();
};
