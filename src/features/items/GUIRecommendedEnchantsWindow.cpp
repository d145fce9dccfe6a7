#include "features/items/GUIRecommendedEnchantsWindow.h"

std::shared_ptr<GUIRecommendedEnchantsWindow> GUIRecommendedEnchantsWindow::create()
{
    auto widget = std::make_shared<GUIRecommendedEnchantsWindow>();
    widget->init_construct();
    return widget;
}

GUIRecommendedEnchantsWindow::GUIRecommendedEnchantsWindow() : GUIWindow2("recEnchantWindow", 0, 0)
{
}
