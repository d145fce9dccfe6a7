#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "battles".
class GUIArenaWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIArenaWindow> create();

    GUIArenaWindow();
};
