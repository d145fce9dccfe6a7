#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "recItemsWindow".
class GUIRecommendedItemsWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIRecommendedItemsWindow> create();

    GUIRecommendedItemsWindow();
};
