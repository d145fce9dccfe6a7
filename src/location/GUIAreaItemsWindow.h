#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "areaItemsWindow".
class GUIAreaItemsWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIAreaItemsWindow> create();

    GUIAreaItemsWindow();
};
