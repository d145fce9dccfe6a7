#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "chest".
class GUIChest : public GUIWindow2 {
public:
    static std::shared_ptr<GUIChest> create();

    GUIChest();
};
