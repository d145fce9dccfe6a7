#include "location/GUITeleportDialog.h"

std::shared_ptr<GUITeleportDialog> GUITeleportDialog::create()
{
    auto widget = std::make_shared<GUITeleportDialog>();
    widget->init_construct();
    return widget;
}

GUITeleportDialog::GUITeleportDialog() : GUIWindow2("teleportDialog", 0, 0)
{
}
