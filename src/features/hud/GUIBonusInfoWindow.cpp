#include "features/hud/GUIBonusInfoWindow.h"

std::shared_ptr<GUIBonusInfoWindow> GUIBonusInfoWindow::create(Type type)
{
    auto widget = std::make_shared<GUIBonusInfoWindow>(type);
    widget->init_construct();
    return widget;
}

GUIBonusInfoWindow::GUIBonusInfoWindow(Type type)
    : GUIWindow2("bonusInfoWindow", 0, 0), type_(type), rewardKey_(type == KilledUsers ? "killedUsers" : "killedBots")
{
}
