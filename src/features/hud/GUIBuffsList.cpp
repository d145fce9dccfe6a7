#include "features/hud/GUIBuffsList.h"

std::shared_ptr<GUIBuffsList> GUIBuffsList::create()
{
    auto widget = std::make_shared<GUIBuffsList>();
    widget->init_construct();
    return widget;
}

GUIBuffsList::GUIBuffsList()
{
}
