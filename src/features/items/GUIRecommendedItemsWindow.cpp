#include "features/items/GUIRecommendedItemsWindow.h"

std::shared_ptr<GUIRecommendedItemsWindow> GUIRecommendedItemsWindow::create()
{
    auto widget = std::make_shared<GUIRecommendedItemsWindow>();
    widget->init_construct();
    return widget;
}

GUIRecommendedItemsWindow::GUIRecommendedItemsWindow() : GUIWindow2("recItemsWindow", 0, 0)
{
}
