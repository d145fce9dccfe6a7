#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "netWindow".
class GUINetWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUINetWindow> create();

    GUINetWindow();
};
