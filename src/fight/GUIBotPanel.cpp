#include "fight/GUIBotPanel.h"

std::shared_ptr<GUIBotPanel> GUIBotPanel::create()
{
    auto widget = std::make_shared<GUIBotPanel>();
    widget->init_construct();
    return widget;
}

GUIBotPanel::GUIBotPanel()
{
}
