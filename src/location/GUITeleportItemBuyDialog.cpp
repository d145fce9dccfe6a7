#include "location/GUITeleportItemBuyDialog.h"

std::shared_ptr<GUITeleportItemBuyDialog> GUITeleportItemBuyDialog::create()
{
    auto widget = std::make_shared<GUITeleportItemBuyDialog>();
    widget->init_construct();
    return widget;
}

GUITeleportItemBuyDialog::GUITeleportItemBuyDialog() : GUIWindow2("teleportItemBuyDialog", 0, 0)
{
}
