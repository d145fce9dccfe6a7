#include "features/items/GUIQuickBuyingEffects.h"

std::shared_ptr<GUIQuickBuyingEffects> GUIQuickBuyingEffects::create()
{
    auto widget = std::make_shared<GUIQuickBuyingEffects>();
    widget->init_construct();
    return widget;
}

GUIQuickBuyingEffects::GUIQuickBuyingEffects() : GUIWindow2("quickBuyEffect", 0, 0)
{
}
