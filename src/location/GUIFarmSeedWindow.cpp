#include "location/GUIFarmSeedWindow.h"

std::shared_ptr<GUIFarmSeedWindow> GUIFarmSeedWindow::create()
{
    auto widget = std::make_shared<GUIFarmSeedWindow>();
    widget->init_construct();
    return widget;
}

GUIFarmSeedWindow::GUIFarmSeedWindow() : GUIWindow2("farmSeedWindow", 0, 0)
{
}
