#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "dressroom".
class GUIDressRoom : public GUIWindow2 {
public:
    static std::shared_ptr<GUIDressRoom> create();

    GUIDressRoom();
};
