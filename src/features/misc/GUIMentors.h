#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "mentors".
class GUIMentors : public GUIWindow2 {
public:
    static std::shared_ptr<GUIMentors> create();

    GUIMentors();
};
