#include "features/seafight/GUIDetectedShipsWindow.h"

std::shared_ptr<GUIDetectedShipsWindow> GUIDetectedShipsWindow::create()
{
    auto widget = std::make_shared<GUIDetectedShipsWindow>();
    widget->init_construct();
    return widget;
}

GUIDetectedShipsWindow::GUIDetectedShipsWindow() : GUIWindow2("detectShipsWindow", 0, 0)
{
}
