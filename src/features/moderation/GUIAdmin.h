#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "admin".
class GUIAdmin : public GUIWindow2 {
public:
    static std::shared_ptr<GUIAdmin> create();

    GUIAdmin();
};
