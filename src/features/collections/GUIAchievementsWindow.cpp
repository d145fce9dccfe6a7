#include "features/collections/GUIAchievementsWindow.h"

#include "app/Locale.h"

std::shared_ptr<GUIAchievementsWindow> GUIAchievementsWindow::create()
{
    auto widget = std::make_shared<GUIAchievementsWindow>();
    widget->init_construct();
    return widget;
}

GUIAchievementsWindow::GUIAchievementsWindow() : GUIWindow2("achievements", 2, 0)
{
    setSuperTitle(localizeText("Достижения"));
    fitToScreen(2.0f);
    setLayout(FrameLayout::Horizontal, 0);
    setFlag(WidgetFlag::GroupMember, true);
}
