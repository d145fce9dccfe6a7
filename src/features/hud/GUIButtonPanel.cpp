#include "features/hud/GUIButtonPanel.h"

std::shared_ptr<GUIButtonPanel> GUIButtonPanel::create()
{
    auto widget = std::make_shared<GUIButtonPanel>();
    widget->init_construct();
    return widget;
}

GUIButtonPanel::GUIButtonPanel()
{
}
