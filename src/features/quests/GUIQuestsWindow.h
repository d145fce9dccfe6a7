#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "taskslog".
class GUIQuestsWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIQuestsWindow> create();

    GUIQuestsWindow();
};
