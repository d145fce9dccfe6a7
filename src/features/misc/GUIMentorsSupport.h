#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "mentors_support".
class GUIMentorsSupport : public GUIWindow2 {
public:
    static std::shared_ptr<GUIMentorsSupport> create();

    GUIMentorsSupport();
};
