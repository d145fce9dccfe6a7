#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "changeRoleDialog".
class GUIChangeRoleDialog : public GUIWindow2 {
public:
    static std::shared_ptr<GUIChangeRoleDialog> create();

    GUIChangeRoleDialog();
};
