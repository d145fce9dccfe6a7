#include "features/seafight/GUISeaFightWidgets.h"

std::shared_ptr<GUISeaFightWidgets> GUISeaFightWidgets::create()
{
    auto widget = std::make_shared<GUISeaFightWidgets>();
    widget->init_construct();
    return widget;
}

GUISeaFightWidgets::GUISeaFightWidgets()
{
}
