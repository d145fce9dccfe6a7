#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "quickBuyEffect".
class GUIQuickBuyingEffects : public GUIWindow2 {
public:
    static std::shared_ptr<GUIQuickBuyingEffects> create();

    GUIQuickBuyingEffects();
};
