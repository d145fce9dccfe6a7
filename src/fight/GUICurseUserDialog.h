#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "curseUserDialog".
class GUICurseUserDialog : public GUIWindow2 {
public:
    static std::shared_ptr<GUICurseUserDialog> create();

    GUICurseUserDialog();
};
