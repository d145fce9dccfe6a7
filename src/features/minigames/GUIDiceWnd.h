#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "diceWindow".
class GUIDiceWnd : public GUIWindow2 {
public:
    static std::shared_ptr<GUIDiceWnd> create();

    GUIDiceWnd();
};
