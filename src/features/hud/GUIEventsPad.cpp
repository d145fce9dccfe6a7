#include "features/hud/GUIEventsPad.h"

std::shared_ptr<GUIEventsPad> GUIEventsPad::create()
{
    auto widget = std::make_shared<GUIEventsPad>();
    widget->init_construct();
    return widget;
}

GUIEventsPad::GUIEventsPad()
{
}
