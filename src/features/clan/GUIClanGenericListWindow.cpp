#include "features/clan/GUIClanGenericListWindow.h"

std::shared_ptr<GUIClanGenericListWindow> GUIClanGenericListWindow::create()
{
    auto widget = std::make_shared<GUIClanGenericListWindow>();
    widget->init_construct();
    return widget;
}

GUIClanGenericListWindow::GUIClanGenericListWindow() : GUIWindow2("clanListWindow", 0, 0)
{
}
