#include "location/GUIMinerWindow.h"

std::shared_ptr<GUIMinerWindow> GUIMinerWindow::create()
{
    auto widget = std::make_shared<GUIMinerWindow>();
    widget->init_construct();
    return widget;
}

GUIMinerWindow::GUIMinerWindow() : GUIWindow2("minerWindow", 0, 0)
{
}
