#include "features/seafight/GUISeaFightStatus.h"

std::shared_ptr<GUISeaFightStatus> GUISeaFightStatus::create()
{
    auto widget = std::make_shared<GUISeaFightStatus>();
    widget->init_construct();
    return widget;
}

GUISeaFightStatus::GUISeaFightStatus()
{
}
