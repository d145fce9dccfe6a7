#include "features/hud/GUICaptureTheFlagStatus.h"

std::shared_ptr<GUICaptureTheFlagStatus> GUICaptureTheFlagStatus::create()
{
    auto widget = std::make_shared<GUICaptureTheFlagStatus>();
    widget->init_construct();
    return widget;
}

GUICaptureTheFlagStatus::GUICaptureTheFlagStatus()
{
}
