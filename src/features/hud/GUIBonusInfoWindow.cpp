#include "features/hud/GUIBonusInfoWindow.h"

std::shared_ptr<GUIBonusInfoWindow> GUIBonusInfoWindow::create()
{
    auto widget = std::make_shared<GUIBonusInfoWindow>();
    widget->init_construct();
    return widget;
}

GUIBonusInfoWindow::GUIBonusInfoWindow() : GUIWindow2("bonusInfoWindow", 0, 0)
{
}
