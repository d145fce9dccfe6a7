#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "map".
class GUIMap : public GUIWindow2 {
public:
    static std::shared_ptr<GUIMap> create();

    GUIMap();
};
