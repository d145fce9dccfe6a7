#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "clans".
class GUIClanInfoWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIClanInfoWindow> create();

    GUIClanInfoWindow();
};
