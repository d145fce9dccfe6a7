#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "lootDistrWindow".
class GUILootDistribution : public GUIWindow2 {
public:
    static std::shared_ptr<GUILootDistribution> create();

    GUILootDistribution();
};
