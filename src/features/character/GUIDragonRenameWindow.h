#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "dragonRenameWindow".
class GUIDragonRenameWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIDragonRenameWindow> create();

    GUIDragonRenameWindow();
};
