#include "features/items/GUIPersWindow.h"

std::shared_ptr<GUIPersWindow> GUIPersWindow::create()
{
    auto widget = std::make_shared<GUIPersWindow>();
    widget->init_construct();
    return widget;
}

GUIPersWindow::GUIPersWindow() : GUIWindow2("bag", 0, 0)
{
}
