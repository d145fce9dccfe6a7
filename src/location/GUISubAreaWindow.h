#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "subAreaWindow".
class GUISubAreaWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUISubAreaWindow> create();

    GUISubAreaWindow();
};
