#include "features/hud/GUIOppPanel.h"

std::shared_ptr<GUIOppPanel> GUIOppPanel::create()
{
    auto widget = std::make_shared<GUIOppPanel>();
    widget->init_construct();
    return widget;
}

GUIOppPanel::GUIOppPanel()
{
    setName("opp_panel");
}
