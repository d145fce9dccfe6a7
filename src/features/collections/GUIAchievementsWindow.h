#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The achievements window "achievements", a group window that refreshes its
// lists on its first opening.
class GUIAchievementsWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIAchievementsWindow> create();

    GUIAchievementsWindow();

private:
    GUIWidgetPtr groups_;
    GUIWidgetPtr list_;
    bool refreshOnOpen_ = true;
};
