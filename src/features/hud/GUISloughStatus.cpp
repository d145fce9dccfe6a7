#include "features/hud/GUISloughStatus.h"

std::shared_ptr<GUISloughStatus> GUISloughStatus::create()
{
    auto widget = std::make_shared<GUISloughStatus>();
    widget->init_construct();
    return widget;
}

GUISloughStatus::GUISloughStatus()
{
}
