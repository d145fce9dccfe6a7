#include "features/items/GUIGiftsWindow.h"

std::shared_ptr<GUIGiftsWindow> GUIGiftsWindow::create()
{
    auto widget = std::make_shared<GUIGiftsWindow>();
    widget->init_construct();
    return widget;
}

GUIGiftsWindow::GUIGiftsWindow() : GUIWindow2("giftsWindow", 0, 0)
{
}
