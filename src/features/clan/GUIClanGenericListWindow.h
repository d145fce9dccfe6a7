#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "clanListWindow".
class GUIClanGenericListWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIClanGenericListWindow> create();

    GUIClanGenericListWindow();
};
