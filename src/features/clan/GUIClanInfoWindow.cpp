#include "features/clan/GUIClanInfoWindow.h"

std::shared_ptr<GUIClanInfoWindow> GUIClanInfoWindow::create()
{
    auto widget = std::make_shared<GUIClanInfoWindow>();
    widget->init_construct();
    return widget;
}

GUIClanInfoWindow::GUIClanInfoWindow() : GUIWindow2("clans", 0, 0)
{
}
