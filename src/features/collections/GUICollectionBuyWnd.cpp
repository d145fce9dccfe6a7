#include "features/collections/GUICollectionBuyWnd.h"

std::shared_ptr<GUICollectionBuyWnd> GUICollectionBuyWnd::create()
{
    auto widget = std::make_shared<GUICollectionBuyWnd>();
    widget->init_construct();
    return widget;
}

GUICollectionBuyWnd::GUICollectionBuyWnd() : GUIWindow2("collectionBuyWindow", 0, 0)
{
}
