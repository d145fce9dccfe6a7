#include "features/auction/GUIAuction.h"

std::shared_ptr<GUIAuction> GUIAuction::create()
{
    auto widget = std::make_shared<GUIAuction>();
    widget->init_construct();
    return widget;
}

GUIAuction::GUIAuction() : GUIWindow2("auction", 0, 0)
{
}
