#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "arenaReminder".
class GUIArenaReminder : public GUIWindow2 {
public:
    static std::shared_ptr<GUIArenaReminder> create();

    GUIArenaReminder();
};
