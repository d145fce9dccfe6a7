#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "npcActionWindow".
class GUINpcActionWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUINpcActionWindow> create();

    GUINpcActionWindow();
};
