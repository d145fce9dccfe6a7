#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "teleportItemBuyDialog".
class GUITeleportItemBuyDialog : public GUIWindow2 {
public:
    static std::shared_ptr<GUITeleportItemBuyDialog> create();

    GUITeleportItemBuyDialog();
};
