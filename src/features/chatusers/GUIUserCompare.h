#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "userCompare".
class GUIUserCompare : public GUIWindow2 {
public:
    static std::shared_ptr<GUIUserCompare> create();

    GUIUserCompare();
};
