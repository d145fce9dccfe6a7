#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "taskWindow".
class GUITaskWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUITaskWindow> create();

    GUITaskWindow();
};
