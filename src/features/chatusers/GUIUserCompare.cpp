#include "features/chatusers/GUIUserCompare.h"

std::shared_ptr<GUIUserCompare> GUIUserCompare::create()
{
    auto widget = std::make_shared<GUIUserCompare>();
    widget->init_construct();
    return widget;
}

GUIUserCompare::GUIUserCompare() : GUIWindow2("userCompare", 0, 0)
{
}
