#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "miniGameWindow".
class GUIMiniGameWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIMiniGameWindow> create();

    GUIMiniGameWindow();
};
