#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "prisonWindow".
class GUIPrisonWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIPrisonWindow> create();

    GUIPrisonWindow();
};
