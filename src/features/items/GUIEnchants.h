#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "enchants".
class GUIEnchants : public GUIWindow2 {
public:
    static std::shared_ptr<GUIEnchants> create();

    GUIEnchants();
};
