#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "actionDialog".
class GUIActionDialog : public GUIWindow2 {
public:
    static std::shared_ptr<GUIActionDialog> create();

    GUIActionDialog();
};
