#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "store".
class GUIStore : public GUIWindow2 {
public:
    static std::shared_ptr<GUIStore> create();

    GUIStore();
};
