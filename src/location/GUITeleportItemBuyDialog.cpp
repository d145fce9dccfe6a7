#include "location/GUITeleportItemBuyDialog.h"

#include "app/Locale.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUITeleportItemBuyDialog> GUITeleportItemBuyDialog::create()
{
    auto widget = std::make_shared<GUITeleportItemBuyDialog>();
    widget->init_construct();
    return widget;
}

GUITeleportItemBuyDialog::GUITeleportItemBuyDialog() : GUIWindow2("teleportItemBuyDialog", 1, 0)
{
    setTitle(localizeText("Перемещение"), 1);
    setHelpButtonVisible(false);
    setAutoWidth(true);
    setAutoHeight(true);
    setLayout(FrameLayout::Vertical, 0);
    setChildAlignment(3);
    WindowShell::centre(*this);
}
