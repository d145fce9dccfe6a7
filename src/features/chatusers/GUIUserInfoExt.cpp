#include "features/chatusers/GUIUserInfoExt.h"

std::shared_ptr<GUIUserInfoExt> GUIUserInfoExt::create()
{
    auto widget = std::make_shared<GUIUserInfoExt>();
    widget->init_construct();
    return widget;
}

GUIUserInfoExt::GUIUserInfoExt() : GUIWindow2("userExtInfoWindow", 0, 0)
{
}
