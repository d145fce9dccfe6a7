#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "settings".
class GUIGlobalSettings : public GUIWindow2 {
public:
    static std::shared_ptr<GUIGlobalSettings> create();

    GUIGlobalSettings();
};
