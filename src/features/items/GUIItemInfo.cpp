#include "features/items/GUIItemInfo.h"

std::shared_ptr<GUIItemInfo> GUIItemInfo::create()
{
    auto widget = std::make_shared<GUIItemInfo>();
    widget->init_construct();
    return widget;
}

GUIItemInfo::GUIItemInfo() : GUIWindow2("itemInfoWindow", 0, 0)
{
}
