#include "location/GUISubAreaWindow.h"

std::shared_ptr<GUISubAreaWindow> GUISubAreaWindow::create()
{
    auto widget = std::make_shared<GUISubAreaWindow>();
    widget->init_construct();
    return widget;
}

GUISubAreaWindow::GUISubAreaWindow() : GUIWindow2("subAreaWindow", 0, 0)
{
}
