#include "features/seafight/GUIShipBuffs.h"

std::shared_ptr<GUIShipBuffs> GUIShipBuffs::create()
{
    auto widget = std::make_shared<GUIShipBuffs>();
    widget->init_construct();
    return widget;
}

GUIShipBuffs::GUIShipBuffs() : GUIWindow2("shipBuffsWindow", 0, 0)
{
}
