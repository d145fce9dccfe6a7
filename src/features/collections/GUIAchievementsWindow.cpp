#include "features/collections/GUIAchievementsWindow.h"

std::shared_ptr<GUIAchievementsWindow> GUIAchievementsWindow::create()
{
    auto widget = std::make_shared<GUIAchievementsWindow>();
    widget->init_construct();
    return widget;
}

GUIAchievementsWindow::GUIAchievementsWindow() : GUIWindow2("achievements", 0, 0)
{
}
