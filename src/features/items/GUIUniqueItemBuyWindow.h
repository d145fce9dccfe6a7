#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "uniqueItemBuyWindow".
class GUIUniqueItemBuyWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIUniqueItemBuyWindow> create();

    GUIUniqueItemBuyWindow();
};
