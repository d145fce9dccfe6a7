#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "bag".
class GUIPersWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIPersWindow> create();

    GUIPersWindow();
};
