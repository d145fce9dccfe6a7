#include "features/seafight/GUIAmmoPanel.h"

std::shared_ptr<GUIAmmoPanel> GUIAmmoPanel::create()
{
    auto widget = std::make_shared<GUIAmmoPanel>();
    widget->init_construct();
    return widget;
}

GUIAmmoPanel::GUIAmmoPanel() : GUIWindow2("ammoPanel", 0, 0)
{
}
