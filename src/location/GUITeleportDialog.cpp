#include "location/GUITeleportDialog.h"

#include "screens/main/WindowShell.h"

std::shared_ptr<GUITeleportDialog> GUITeleportDialog::create()
{
    auto widget = std::make_shared<GUITeleportDialog>();
    widget->init_construct();
    return widget;
}

GUITeleportDialog::GUITeleportDialog()
{
    setName("teleportDialog");
    setLayout(FrameLayout::Vertical, WindowShell::scaled(10.0f));
    setChildAlignment(0x21);
    setRaiseOnSelect(true);
}
