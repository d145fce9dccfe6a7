#include "location/GUIAreaLinkConfirmWindow.h"

std::shared_ptr<GUIAreaLinkConfirmWindow> GUIAreaLinkConfirmWindow::create()
{
    auto widget = std::make_shared<GUIAreaLinkConfirmWindow>();
    widget->init_construct();
    return widget;
}

GUIAreaLinkConfirmWindow::GUIAreaLinkConfirmWindow() : GUIWindow2("linkConfirmWindow", 0, 0)
{
}
