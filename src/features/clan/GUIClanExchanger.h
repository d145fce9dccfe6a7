#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "clanexchanger".
class GUIClanExchanger : public GUIWindow2 {
public:
    static std::shared_ptr<GUIClanExchanger> create();

    GUIClanExchanger();
};
