#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "profAlt".
class GUIProfAlt : public GUIWindow2 {
public:
    static std::shared_ptr<GUIProfAlt> create();

    GUIProfAlt();
};
