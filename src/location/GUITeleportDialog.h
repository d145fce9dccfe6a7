#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "teleportDialog".
class GUITeleportDialog : public GUIWindow2 {
public:
    static std::shared_ptr<GUITeleportDialog> create();

    GUITeleportDialog();

    // Set by the dialog's own openers: a touch outside the dialog closes it.
    bool closesOnOutsideTouch = false;
};
