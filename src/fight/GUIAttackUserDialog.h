#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "attackUserDialog".
class GUIAttackUserDialog : public GUIWindow2 {
public:
    static std::shared_ptr<GUIAttackUserDialog> create();

    GUIAttackUserDialog();
};
