#include "features/ships/GUISeaDock.h"

std::shared_ptr<GUISeaDock> GUISeaDock::create()
{
    auto widget = std::make_shared<GUISeaDock>();
    widget->init_construct();
    return widget;
}

GUISeaDock::GUISeaDock() : GUIWindow2("seaDockWindow", 0, 0)
{
}
