#include "features/ships/GUIShipInfo.h"

std::shared_ptr<GUIShipInfo> GUIShipInfo::create()
{
    auto widget = std::make_shared<GUIShipInfo>();
    widget->init_construct();
    return widget;
}

GUIShipInfo::GUIShipInfo() : GUIWindow2("shipInfoWindow", 0, 0)
{
}
