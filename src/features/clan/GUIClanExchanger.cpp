#include "features/clan/GUIClanExchanger.h"

std::shared_ptr<GUIClanExchanger> GUIClanExchanger::create()
{
    auto widget = std::make_shared<GUIClanExchanger>();
    widget->init_construct();
    return widget;
}

GUIClanExchanger::GUIClanExchanger() : GUIWindow2("clanexchanger", 0, 0)
{
}
