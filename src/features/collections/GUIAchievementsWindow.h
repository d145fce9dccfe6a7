#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "achievements".
class GUIAchievementsWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIAchievementsWindow> create();

    GUIAchievementsWindow();
};
