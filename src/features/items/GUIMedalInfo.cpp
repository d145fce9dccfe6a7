#include "features/items/GUIMedalInfo.h"

std::shared_ptr<GUIMedalInfo> GUIMedalInfo::create()
{
    auto widget = std::make_shared<GUIMedalInfo>();
    widget->init_construct();
    return widget;
}

GUIMedalInfo::GUIMedalInfo() : GUIWindow2("medalInfoWindow", 0, 0)
{
}
