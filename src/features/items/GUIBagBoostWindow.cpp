#include "features/items/GUIBagBoostWindow.h"

std::shared_ptr<GUIBagBoostWindow> GUIBagBoostWindow::create()
{
    auto widget = std::make_shared<GUIBagBoostWindow>();
    widget->init_construct();
    return widget;
}

GUIBagBoostWindow::GUIBagBoostWindow() : GUIWindow2("bagBoostWindow", 0, 0)
{
}
