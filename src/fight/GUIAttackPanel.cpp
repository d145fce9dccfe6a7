#include "fight/GUIAttackPanel.h"

std::shared_ptr<GUIAttackPanel> GUIAttackPanel::create()
{
    auto widget = std::make_shared<GUIAttackPanel>();
    widget->init_construct();
    return widget;
}

GUIAttackPanel::GUIAttackPanel()
{
}
