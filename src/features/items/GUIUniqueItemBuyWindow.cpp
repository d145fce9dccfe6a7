#include "features/items/GUIUniqueItemBuyWindow.h"

std::shared_ptr<GUIUniqueItemBuyWindow> GUIUniqueItemBuyWindow::create()
{
    auto widget = std::make_shared<GUIUniqueItemBuyWindow>();
    widget->init_construct();
    return widget;
}

GUIUniqueItemBuyWindow::GUIUniqueItemBuyWindow() : GUIWindow2("uniqueItemBuyWindow", 0, 0)
{
}
