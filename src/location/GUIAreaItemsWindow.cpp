#include "location/GUIAreaItemsWindow.h"

std::shared_ptr<GUIAreaItemsWindow> GUIAreaItemsWindow::create()
{
    auto widget = std::make_shared<GUIAreaItemsWindow>();
    widget->init_construct();
    return widget;
}

GUIAreaItemsWindow::GUIAreaItemsWindow() : GUIWindow2("areaItemsWindow", 0, 0)
{
}
