#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "selectclass".
class GUISelectClass : public GUIWindow2 {
public:
    static std::shared_ptr<GUISelectClass> create();

    GUISelectClass();
};
