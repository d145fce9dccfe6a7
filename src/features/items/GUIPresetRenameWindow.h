#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "presetWindow".
class GUIPresetRenameWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIPresetRenameWindow> create();

    GUIPresetRenameWindow();
};
