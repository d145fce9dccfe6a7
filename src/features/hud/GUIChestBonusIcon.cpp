#include "features/hud/GUIChestBonusIcon.h"

std::shared_ptr<GUIChestBonusIcon> GUIChestBonusIcon::create()
{
    auto widget = std::make_shared<GUIChestBonusIcon>();
    widget->init_construct();
    return widget;
}

GUIChestBonusIcon::GUIChestBonusIcon()
{
    setName("chestBonusIcon");
}
