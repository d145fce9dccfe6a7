#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "healRequestedWindow".
class GUIHealRequested : public GUIWindow2 {
public:
    static std::shared_ptr<GUIHealRequested> create();

    GUIHealRequested();
};
