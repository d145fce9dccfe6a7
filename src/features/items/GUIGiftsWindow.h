#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "giftsWindow".
class GUIGiftsWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIGiftsWindow> create();

    GUIGiftsWindow();
};
