#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

// The game screen's teleport confirmation "teleportDialog": a frame, not a
// window, whose children stack upward from its bottom edge, centred.
class GUITeleportDialog : public GUIFrame {
public:
    static std::shared_ptr<GUITeleportDialog> create();

    GUITeleportDialog();

    // Set by the dialog's own openers: a touch outside the dialog closes it.
    bool closesOnOutsideTouch = false;
};
