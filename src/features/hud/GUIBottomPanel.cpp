#include "features/hud/GUIBottomPanel.h"

std::shared_ptr<GUIBottomPanel> GUIBottomPanel::create()
{
    auto widget = std::make_shared<GUIBottomPanel>();
    widget->init_construct();
    return widget;
}

GUIBottomPanel::GUIBottomPanel()
{
}
