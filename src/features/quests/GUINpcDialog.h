#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "npcDialog".
class GUINpcDialog : public GUIWindow2 {
public:
    static std::shared_ptr<GUINpcDialog> create();

    GUINpcDialog();
};
