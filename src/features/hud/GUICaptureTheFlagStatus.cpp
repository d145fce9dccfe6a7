#include "features/hud/GUICaptureTheFlagStatus.h"

#include "features/hud/HudPlacement.h"

std::shared_ptr<GUICaptureTheFlagStatus> GUICaptureTheFlagStatus::create()
{
    auto widget = std::make_shared<GUICaptureTheFlagStatus>();
    widget->setSize(620, 130);
    hangUnderTopPanel(*widget, 0, 0x11);
    widget->init_construct();
    return widget;
}

GUICaptureTheFlagStatus::GUICaptureTheFlagStatus()
{
}
