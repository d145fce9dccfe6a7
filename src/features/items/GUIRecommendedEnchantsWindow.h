#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "recEnchantWindow".
class GUIRecommendedEnchantsWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIRecommendedEnchantsWindow> create();

    GUIRecommendedEnchantsWindow();
};
