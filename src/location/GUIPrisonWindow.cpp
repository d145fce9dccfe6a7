#include "location/GUIPrisonWindow.h"

std::shared_ptr<GUIPrisonWindow> GUIPrisonWindow::create()
{
    auto widget = std::make_shared<GUIPrisonWindow>();
    widget->init_construct();
    return widget;
}

GUIPrisonWindow::GUIPrisonWindow() : GUIWindow2("prisonWindow", 0, 0)
{
}
