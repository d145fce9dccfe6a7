#include "fight/GUIHealRequested.h"

std::shared_ptr<GUIHealRequested> GUIHealRequested::create()
{
    auto widget = std::make_shared<GUIHealRequested>();
    widget->init_construct();
    return widget;
}

GUIHealRequested::GUIHealRequested() : GUIWindow2("healRequestedWindow", 0, 0)
{
}
