#include "location/GUINetWindow.h"

std::shared_ptr<GUINetWindow> GUINetWindow::create()
{
    auto widget = std::make_shared<GUINetWindow>();
    widget->init_construct();
    return widget;
}

GUINetWindow::GUINetWindow() : GUIWindow2("netWindow", 0, 0)
{
}
