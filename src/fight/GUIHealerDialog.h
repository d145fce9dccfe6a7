#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "healerDialog".
class GUIHealerDialog : public GUIWindow2 {
public:
    static std::shared_ptr<GUIHealerDialog> create();

    GUIHealerDialog();
};
