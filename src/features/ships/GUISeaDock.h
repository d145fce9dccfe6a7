#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "seaDockWindow".
class GUISeaDock : public GUIWindow2 {
public:
    static std::shared_ptr<GUISeaDock> create();

    GUISeaDock();
};
